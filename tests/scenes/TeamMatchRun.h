/*
 * Loads a team match in a chosen arena and lets a test step it until a condition holds. The choice
 * of mission comes before the load because it names the scene, and one frame has already run when
 * the constructor returns. The search for the result screen needs no instance, so other tests can
 * use it as their condition.
 */
#pragma once
// One headless run of a team match as `vaskstrike --headless --mode 1 --episode A` starts it.
#include <functional>

#include "HeadlessGame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/tdm/TDMVictoryDefeatScript.h"

namespace vask::test {

class TeamMatch : public HeadlessGame {
public:
    TeamMatch(const TestDataDir& dir, std::uint64_t seed, int arena, bool autoplay)
        : HeadlessGame(dir, seed) {
        scene_ = content::PrepareMission(1, arena, 0);
        if (autoplay) content::StartAutoplay();
        engine::SceneManager::LoadScene(scene_);
        Step();
    }
    const std::string& scene() const { return scene_; }

    // An inactive screen is passed over, so null means no result is showing yet.
    static const TDMVictoryDefeatScript* ResultScreen() {
        for (const auto& object : engine::World::Current().objects())
            if (const auto* screen = object->GetComponent<TDMVictoryDefeatScript>();
                screen && object->activeInHierarchy())
                return screen;
        return nullptr;
    }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
    std::string scene_;
};

}  // namespace vask::test
