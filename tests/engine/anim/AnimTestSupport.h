#pragma once
// Shared set-up of the animation tests: an engine stepping 1/16 s frames with the animation kit,
// and a component that records the clip events it receives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animators.h"
#include "engine/core/Engine.h"

namespace animtest {

constexpr double kFrame = 1.0 / 16;  // exact in binary, so frame counts give exact times

struct Heard {
    std::string event;
    float time;
    bool operator==(const Heard&) const = default;
};

class EventRecorder : public engine::Component {
public:
    std::vector<Heard> heard;
    void Hit() { heard.push_back({"Hit", engine::Time::time()}); }
    void Done() { heard.push_back({"Done", engine::Time::time()}); }
    VASK_MESSAGES(engine::Component, engine::Msg("Hit", &EventRecorder::Hit),
                  engine::Msg("Done", &EventRecorder::Done))
};

inline void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.event << "@" << h.time;
}

class AnimTest : public testing::Test {
protected:
    AnimTest() { e.AddKit<engine::Animators>(std::make_unique<engine::Animators>()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.RunFrame();
    }
    /// An object with a child "Model" for clips to move.
    engine::GameObject& Rig(const char* name) {
        auto& root = engine::GameObject::Create(name);
        engine::GameObject::Create("Model", &root.transform());
        return root;
    }
    static float ModelX(engine::GameObject& rig) { return rig.transform().Find("Model")->localPosition().x; }

    engine::Engine e{engine::EngineConfig{
        .dataDir = std::filesystem::temp_directory_path().string(), .seed = 1, .fixedFrameDelta = kFrame}};
};

/// A clip moving "Model" along x from `from` to `to` over `length` seconds.
inline std::shared_ptr<engine::AnimationClip> Slide(const char* name, float from, float to, float length,
                                                    engine::WrapMode wrap) {
    auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
    clip->Position("Model", {{0, {from, 0, 0}}, {length, {to, 0, 0}}});
    return clip;
}

}  // namespace animtest
