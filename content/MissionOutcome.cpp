/*
 * Follows a mission from running to judged, paid out and, in a headless run started on one
 * mission, quit; Update takes at most one of these steps a frame. Counts are copied from the
 * mission's managers into the instance, OnDestroy adds them to the static run_, and Summary
 * reports run_ plus the mission still playing. BeginRun wipes run_, so it belongs before the first
 * mission.
 */
#include "content/MissionOutcome.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/mission/MissionResultScreen.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/player/playercontroller.h"
#include "game/story/SoloProgress.h"

MissionOutcome* MissionOutcome::current_ = nullptr;
MissionOutcome::RunTally MissionOutcome::run_;

void MissionOutcome::BeginRun(bool endsWithMission) {
    run_ = RunTally{.endsWithMission = endsWithMission};
}

void MissionOutcome::Awake() {
    current_ = this;
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // Noted in Awake, so a later change of the selected mode does not alter how this mission is
    // counted.
    soloLevel_ = holder && holder->selectedMode == SoloProgress::kLevelMode;
}

void MissionOutcome::OnDestroy() {
    // Adds the counts as last taken by Update or Summary; nothing is read from the managers here.
    ++run_.missions;
    run_.soloLevels += soloLevel_ ? 1 : 0;
    run_.kills += kills_;
    run_.headshots += headshots_;
    run_.grenades += grenades_;
    run_.kits += kits_;
    run_.coins += coins_;
    // A successor that has already woken keeps its place.
    if (current_ == this) current_ = nullptr;
}

void MissionOutcome::Start() {
    player_ = engine::GameObject::FindWithTag("Player");
}

namespace {

/// A mission complete screen is showing.
bool CompleteScreenShowing() {
    return std::ranges::any_of(MissionResultScreen::All(), [](const MissionResultScreen* screen) {
        return screen->gameObject().activeInHierarchy() &&
               dynamic_cast<const MissionCompleteHandlerScript*>(screen);
    });
}

/// The last kill wins the mission; a defuse or a capture is won by its objective alone.
bool LastKillWins() {
    // Without a story handler the last kill wins.
    const auto* story = storyModeAlt::StoryMode_handler::Instance;
    return !story || (story->CurrentMode != StoryModeType::BombDiffuse &&
                      story->CurrentMode != StoryModeType::CaptureFlag);
}

}  // namespace

// Tests for a win first, so a player who falls in the same frame as the last kill still wins. The
// enemy total must be above zero, or 0 kills of 0 would win before a total is set. A player
// missing from the scene counts as lost.
MissionOutcome::Result MissionOutcome::Judge() const {
    const GameManagerScript* mission = GameManagerScript::Instance;
    // Killing a boss wins the mission before the kill target is reached.
    const bool allDown = mission && mission->totalInLevelEnemy > 0 &&
                         mission->totalKilledEnemies >= mission->totalInLevelEnemy && LastKillWins();
    if (mission && (allDown || CompleteScreenShowing())) return Result::Won;
    const engine::GameObject* player = player_.get();
    const playercontroller* controller = player ? player->GetComponent<playercontroller>() : nullptr;
    if (!controller || controller->hitpoints <= 0) return Result::Lost;
    return Result::Running;
}

/// A result screen shows and its coin count-up has ended.
bool MissionOutcome::PaidOut() {
    return std::ranges::any_of(MissionResultScreen::All(), [](const MissionResultScreen* screen) {
        return screen->gameObject().activeInHierarchy() && screen->paidOut();
    });
}

int MissionOutcome::PaidCoins() {
    int paid = 0;
    for (const MissionResultScreen* screen : MissionResultScreen::All()) paid += screen->paidCoins();
    return paid;
}

// A manager that is absent leaves its earlier counts in place.
void MissionOutcome::TakeCounts() {
    if (const auto* story = storyModeAlt::StoryMode_handler::Instance)
        run_.objective = StoryModeTypeName(story->CurrentMode);
    if (const GameManagerScript* mission = GameManagerScript::Instance) {
        kills_ = mission->totalKilledEnemies;
        headshots_ = mission->totalHeadshot;
    }
    if (const GrenadeThrowHandlerScript* grenades = GrenadeThrowHandlerScript::Instance)
        grenades_ = grenades->grenadesUsed();
    if (const HealthKitHandlerScript* kits = HealthKitHandlerScript::Instance) kits_ = kits->kitsUsed();
    // Only a result screen pays, and only once the mission has an outcome.
    if (result_ != Result::Running) coins_ = std::max(coins_, PaidCoins());
}

void MissionOutcome::Update() {
    TakeCounts();
    // Once decided, the result is not judged again: a player who dies after winning has still won.
    if (result_ == Result::Running) {
        result_ = Judge();
        return;
    }
    // The negative start value marks the payout as unseen; the time is stored once, and the quit
    // delay counts from it.
    if (paidAt_ < 0) {
        if (PaidOut()) paidAt_ = engine::Time::unscaledTime();
        return;
    }
    if (run_.endsWithMission && engine::Application::isHeadless() &&
        engine::Time::unscaledTime() - paidAt_ >= quitDelay)
        engine::Application::Quit();
}

std::string MissionOutcome::Summary() {
    MissionOutcome* now = current_;
    if (!now && run_.missions == 0) return {};
    if (now) now->TakeCounts();
    // The order must match the Result enum, whose value is the index.
    static constexpr const char* kNames[] = {"running", "won", "lost"};
    const int kills = run_.kills + (now ? now->kills_ : 0);
    const int headshots = run_.headshots + (now ? now->headshots_ : 0);
    const int coins = run_.coins + (now ? now->coins_ : 0);
    const Result result = now ? now->result_ : Result::Running;
    return "missions=" + std::to_string(run_.missions + (now ? 1 : 0)) +
           " result=" + kNames[static_cast<int>(result)] + " kills=" + std::to_string(kills) +
           " headshots=" + std::to_string(headshots) + " coins=" + std::to_string(coins) +
           " grenades=" + std::to_string(run_.grenades + (now ? now->grenades_ : 0)) +
           " kits=" + std::to_string(run_.kits + (now ? now->kits_ : 0)) +
           (run_.objective.empty() ? "" : " objective=" + run_.objective);
}

int MissionOutcome::SoloLevels() {
    // run_ holds ended missions, so the one playing is added: 2 ended and 1 playing give 3.
    return run_.soloLevels + (current_ && current_->soloLevel_ ? 1 : 0);
}
