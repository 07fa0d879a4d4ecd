#pragma once
// The autoplay's finger on the screens between missions. It looks at a screen for a moment, as a
// person would, then presses its button through a touch on the button's middle, so the press goes
// the way a real one does: it must be visible, on top and interactable to count. On a paid-out
// mission complete screen it presses "NEXT", on a paid-out failed screen "RETRY", on the mission
// list the current mission. Every few missions it opens TEAM DEATHMATCH instead, plays the arena
// that comes up, goes on to the next match once and then back to the menu. A mission in which
// nothing happens for two minutes of play (no kill, no score) is restarted from the pause panel, as
// a stuck player would, with a line in the log saying so.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/AutoplayShopper.h"

namespace engine {
class Button;
}

class AutoplayMenus : public engine::Component {
public:
    static constexpr std::int64_t kFingerId = 7001;  ///< the touch id its presses use
    float lookSeconds = 1.5f;                        ///< real seconds a screen is looked at before the press
    float glanceSeconds = 0.25f;                     ///< real seconds between looks at the screen
    int missionsPerMatch = 3;                        ///< story missions between two visits to team deathmatch
    int matchesPerVisit = 2;                         ///< matches played in a row on each visit
    float stuckSeconds = 120;                        ///< seconds of play without progress before a restart

    void Update() override;

private:
    /// The button this frame's screen asks for, or none.
    engine::Button* Choice() const;
    engine::Button* MatchResultChoice() const;
    engine::Button* TeamDeathmatchChoice() const;
    engine::Button* RestartChoice() const;
    void WatchProgress();
    void Count(const engine::Button& pressed);
    void Press(const engine::Button& button);
    void Lift();

    engine::Ref<engine::Button> seen_;  ///< the choice being looked at
    float seenFor_ = 0;
    bool pressed_ = false;     ///< the choice was pressed: each button once
    bool fingerDown_ = false;  ///< lifted the next frame
    glm::vec2 touchAt_{0};
    float sinceGlance_ = 0;
    int missionsSinceMatch_ = 0;
    int matchesThisVisit_ = 0;
    struct Progress {
        int kills = -1, teamA = -1, teamB = -1;  ///< -1 where no mission or match runs
        bool operator==(const Progress&) const = default;
    };
    Progress progress_;        ///< the kills and scores last seen changing
    float noProgressFor_ = 0;  ///< seconds of play since then
    float sinceLoad_ = 0;      ///< the scene's age at the last look: it drops when a scene loads
    bool restarting_ = false;  ///< stuck: on its way through the pause panel to RESTART

    mutable AutoplayShopper shopper_;  ///< between missions: the store and the gift panel
};
