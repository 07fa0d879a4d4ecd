#pragma once
// The autoplay's finger on the screens between missions. It looks at a screen for a moment, as a
// person would, then presses its button through a touch on the button's middle, so the press goes
// the way a real one does: it must be visible, on top and interactable to count. On a paid-out
// mission complete screen it presses "NEXT", on a paid-out failed screen "RETRY"; from the home
// screen it goes through PLAY and the campaign card to the campaign's next mission. Every few
// missions it opens TEAM DEATHMATCH instead, plays the arena that comes up, goes on to the next
// match once and then back to the menu, where it looks in on the squad (picks a companion, buys her
// when the coins allow, chooses her), the settings and the store (when there is one) before the
// next mission; it does the same at the start of a run. Once a run, on its way to a mission, it
// looks through the loadout and plays on from its PLAY. On a menu panel with nothing to do it
// presses BACK. A mission in which nothing happens for two minutes of play (no kill, no score) is
// restarted from the pause panel, as a stuck player would, with a line in the log saying so. An
// advertisement is closed once its close button works, and a video it did not ask for is skipped. A cutscene
// it watches until the caption is typed out, then it presses SKIP. The first run's consent question
// it answers with ACCEPT.
// The round of missions before team deathmatch ends on one solo level (AutoplaySolo).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/AutoplayLoadout.h"
#include "game/player/AutoplayShopper.h"
#include "game/player/AutoplaySolo.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AutoplayMenus : public engine::Component {
public:
    static constexpr std::int64_t kFingerId = 7001;  ///< the touch id its presses use
    float lookSeconds = 1.5f;                        ///< real seconds a screen is looked at before the press
    float glanceSeconds = 0.25f;                     ///< real seconds between looks at the screen
    int missionsPerMatch = 3;                        ///< story missions between two visits to team deathmatch
    int matchesPerVisit = 2;                         ///< matches played in a row on each visit
    float stuckSeconds = 120;                        ///< seconds of play without progress before a restart
    /// Take the complete screen's triple-coin video once and watch it to the end (a long run leaves
    /// the offer alone, so its coins stay those of the kills).
    bool takeTripleCoins = false;

    void Update() override;

private:
    /// The button this frame's screen asks for, or none.
    engine::Button* Choice() const;
    engine::Button* MatchResultChoice() const;
    engine::Button* TeamDeathmatchChoice() const;
    engine::Button* RestartChoice() const;
    /// An advertisement on show: closed once it can be, a video skipped unless its reward is wanted.
    engine::Button* AdChoice() const;
    engine::Button* TripleCoinsChoice() const;
    engine::Button* StoryChoice() const;
    engine::Button* VisitChoice() const;
    engine::Button* BackChoice() const;
    engine::Button* MenuVisitChoice() const;
    engine::Button* SquadChoice(const engine::GameObject& squad) const;
    void WatchProgress();
    void Count(const engine::Button& pressed);
    void CountVisit(const engine::Button& pressed);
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
    Progress progress_;         ///< the kills and scores last seen changing
    float noProgressFor_ = 0;   ///< seconds of play since then
    float sinceLoad_ = 0;       ///< the scene's age at the last look: it drops when a scene loads
    bool restarting_ = false;   ///< stuck: on its way through the pause panel to RESTART
    bool visitScreens_ = true;  ///< at the start and back from team deathmatch: the store is looked at
    bool visitedStore_ = false;
    bool wantsReward_ = false;  ///< asked for a rewarded video: watch it to the end
    bool tookTripleCoins_ = false;
    mutable AutoplayShopper shopper_;  ///< between missions: the store and the gift panel
    AutoplaySolo solo_;                ///< a solo level at the end of each round of missions
    mutable AutoplayLoadout loadout_;  ///< once a run, on the way to a mission: the loadout
    bool visitPending_ = true;         ///< the squad and the settings are to be looked in on
    bool squadVisited_ = false, settingsVisited_ = false;
    bool companionPicked_ = false;  ///< on the squad panel: a companion was picked this visit
    int visits_ = 0;
};
