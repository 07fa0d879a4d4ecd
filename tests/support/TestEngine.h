#pragma once
// Test fixture: a fresh engine per test with a fixed frame delta and seed, frame stepping (N frames,
// seconds, or until a condition with a limit) and a captured log.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace vask::test {

class TestEngine {
public:
    explicit TestEngine(double frameDelta = 1.0 / 60.0, std::uint64_t seed = 1, std::string dataDir = ".")
        : engine_(engine::EngineConfig{std::move(dataDir), seed, frameDelta, true}) {}

    engine::Engine& engine() { return engine_; }
    engine::LogCapture& log() { return log_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.RunFrame();
    }
    /// Step frames covering `seconds` of real time at the fixed frame delta.
    void StepSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / engine_.config().fixedFrameDelta + 0.5);
        Step(frames);
    }
    /// Step until `done` holds, at most `maxFrames`; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine_.RunFrame();
        }
        return done();
    }
    /// Register a scene under `name` and load it (it is active after the next frame).
    void LoadScene(const std::string& name, engine::SceneRegistry::Builder builder) {
        engine_.scenes().Register(name, std::move(builder));
        engine::SceneManager::LoadScene(name);
        Step();
    }

private:
    engine::LogCapture log_;  // first: captures the engine's own lines too
    engine::Engine engine_;
};

}  // namespace vask::test
