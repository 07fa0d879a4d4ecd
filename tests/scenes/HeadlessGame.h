#pragma once
// An engine with the game's own kits as a headless run has them, with a seed and a fixed frame
// delta, on a data directory that a test makes for itself (ctest runs tests side by side).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/PlatformKits.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/services/NetworkReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace vask::test {

/// An empty data directory named after the running test, removed with this object.
class TestDataDir {
public:
    TestDataDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("vask-") + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestDataDir(const TestDataDir&) = delete;
    TestDataDir& operator=(const TestDataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The network switched off while it lives, so no advertisement comes between a test's taps.
struct Offline {
    Offline() { engine::Network::SetOffline(true); }
    ~Offline() { engine::Network::SetOffline(false); }
    Offline(const Offline&) = delete;
    Offline& operator=(const Offline&) = delete;
};

class HeadlessGame {
public:
    static constexpr double kFrame = 1.0 / 60;

    HeadlessGame(const TestDataDir& dataDir, std::uint64_t seed)
        : engine_(engine::EngineConfig{dataDir.path().string(), seed, kFrame, true}) {
        std::string error;
        app::Options options;
        options.headless = true;
        app::AddPlatformKits(engine_, options, (dataDir.path() / "prefs.sqlite").string(), error);
        content::RegisterScenes(engine_.scenes());
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& engine() { return engine_; }
    int frames() const { return frames_; }

    void Step() {
        engine_.RunFrame();
        ++frames_;
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Step();
    }
    /// Step until `done()` holds, for at most `seconds` of play; whether it came to hold.
    template <class Done>
    bool StepUntil(double seconds, Done done) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// A finger's tap on the middle of the button, a frame down and a frame up: it counts only if
    /// the button is on top there.
    void Tap(const engine::Button& button) {
        const glm::vec2 at = button.GetComponent<engine::RectTransform>()->screenRect().center();
        engine::PointerTracker& pointers = engine::Input::Current().pointerTracker();
        pointers.Down(1, at);
        Step();
        pointers.Up(1, at);
        Step();
    }

private:
    engine::Engine engine_;
    int frames_ = 0;
};

}  // namespace vask::test
