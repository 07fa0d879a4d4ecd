#include "content/MissionOutcome.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/mission/MissionResultScreen.h"
#include "game/player/playercontroller.h"

MissionOutcome* MissionOutcome::current_ = nullptr;

void MissionOutcome::Awake() {
    current_ = this;
}

void MissionOutcome::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

void MissionOutcome::Start() {
    player_ = engine::GameObject::FindWithTag("Player");
}

namespace {

/// A mission complete screen is showing.
bool CompleteScreenShowing() {
    for (const auto& object : engine::World::Current().objects())
        if (object->activeInHierarchy() && object->GetComponent<MissionCompleteHandlerScript>()) return true;
    return false;
}

}  // namespace

MissionOutcome::Result MissionOutcome::Judge() const {
    const GameManagerScript* mission = GameManagerScript::Instance;
    // Killing a boss wins the mission before the kill target is reached.
    if (mission &&
        ((mission->totalInLevelEnemy > 0 && mission->totalKilledEnemies >= mission->totalInLevelEnemy) ||
         CompleteScreenShowing()))
        return Result::Won;
    const engine::GameObject* player = player_.get();
    const playercontroller* controller = player ? player->GetComponent<playercontroller>() : nullptr;
    if (!controller || controller->hitpoints <= 0) return Result::Lost;
    return Result::Running;
}

/// A result screen shows and its coin count-up has ended.
bool MissionOutcome::PaidOut() {
    for (const auto& object : engine::World::Current().objects())
        if (const auto* screen = object->GetComponent<MissionResultScreen>();
            screen && object->activeInHierarchy() && screen->paidOut())
            return true;
    return false;
}

void MissionOutcome::Update() {
    if (result_ == Result::Running) {
        result_ = Judge();
        return;
    }
    if (paidAt_ < 0) {
        if (PaidOut()) paidAt_ = engine::Time::unscaledTime();
        return;
    }
    if (engine::Application::isHeadless() && engine::Time::unscaledTime() - paidAt_ >= quitDelay)
        engine::Application::Quit();
}

std::string MissionOutcome::Summary() {
    const GameManagerScript* mission = GameManagerScript::Instance;
    if (!current_ || !mission) return {};
    static constexpr const char* kNames[] = {"running", "won", "lost"};
    const int kills = mission->totalKilledEnemies;
    const int headshots = mission->totalHeadshot;
    return std::string("result=") + kNames[static_cast<int>(current_->result_)] +
           " kills=" + std::to_string(kills) + " headshots=" + std::to_string(headshots) +
           " coins=" + std::to_string(kills * kCoinsPerKill + headshots * kCoinsPerHeadshot);
}
