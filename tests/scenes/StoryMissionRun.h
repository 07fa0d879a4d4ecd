#pragma once
// One headless run of a story mission as `vaskstrike --headless --mode 0 --episode 0 --mission N`
// starts it: the game's own kits, a fresh data directory, a seed and a fixed frame delta.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/PlatformKits.h"
#include "content/MissionOutcome.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"

namespace vask::test {

class StoryMissionRun {
public:
    static constexpr double kFrame = 1.0 / 60;

    StoryMissionRun(std::uint64_t seed, int mission, bool autoplay)
        : dataDir_(FreshDirectory(seed)), engine_(engine::EngineConfig{dataDir_.string(), seed, kFrame, true}) {
        std::string error;
        app::Options options;
        options.headless = true;
        app::AddPlatformKits(engine_, options, (dataDir_ / "store.db").string(), error);
        content::RegisterScenes(engine_.scenes());
        scene_ = content::PrepareMission(0, 0, mission);
        if (autoplay) content::StartAutoplay();
        engine::SceneManager::LoadScene(scene_);
        engine_.RunFrame();
    }
    ~StoryMissionRun() {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    engine::Engine& engine() { return engine_; }
    const std::string& scene() const { return scene_; }
    int frames() const { return frames_; }

    void Step() {
        engine_.RunFrame();
        ++frames_;
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Step();
    }
    /// Step until the mission is won or lost, at most `seconds`; calls `eachFrame` after every frame.
    template <class F>
    MissionOutcome::Result PlayOut(double seconds, F&& eachFrame) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Step();
            eachFrame();
            if (const auto result = Outcome(); result != MissionOutcome::Result::Running) return result;
        }
        return Outcome();
    }
    MissionOutcome::Result PlayOut(double seconds) {
        return PlayOut(seconds, [] {});
    }
    static MissionOutcome::Result Outcome() {
        for (const auto& object : engine::World::Current().objects())
            if (const auto* outcome = object->GetComponent<MissionOutcome>()) return outcome->result();
        return MissionOutcome::Result::Running;
    }

private:
    /// A data directory of its own per test and seed (ctest runs tests side by side).
    static std::filesystem::path FreshDirectory(std::uint64_t seed) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = std::filesystem::temp_directory_path() /
                   (std::string("vask-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(seed));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dataDir_;
    engine::Engine engine_;
    std::string scene_;
    int frames_ = 0;
};

}  // namespace vask::test
