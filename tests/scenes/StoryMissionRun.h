#pragma once
// One headless run of a story mission as `vaskstrike --headless --mode 0 --episode 0 --mission N`
// starts it.
#include "HeadlessGame.h"
#include "content/MissionOutcome.h"

namespace vask::test {

class StoryMissionRun : public HeadlessGame {
public:
    StoryMissionRun(const TestDataDir& dataDir, std::uint64_t seed, int mission, bool autoplay)
        : HeadlessGame(dataDir, seed) {
        scene_ = content::PrepareMission(0, 0, mission);
        if (autoplay) content::StartAutoplay();
        engine::SceneManager::LoadScene(scene_);
        engine().RunFrame();
    }

    const std::string& scene() const { return scene_; }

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
    std::string scene_;
};

}  // namespace vask::test
