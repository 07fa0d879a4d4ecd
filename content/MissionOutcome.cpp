#include "content/MissionOutcome.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/mission/GameManagerScript.h"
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

MissionOutcome::Result MissionOutcome::Judge() const {
    const GameManagerScript* mission = GameManagerScript::Instance;
    if (mission && mission->totalInLevelEnemy > 0 &&
        mission->totalKilledEnemies >= mission->totalInLevelEnemy)
        return Result::Won;
    const engine::GameObject* player = player_.get();
    const playercontroller* controller = player ? player->GetComponent<playercontroller>() : nullptr;
    if (!controller || controller->hitpoints <= 0) return Result::Lost;
    return Result::Running;
}

void MissionOutcome::Update() {
    if (result_ == Result::Running) {
        result_ = Judge();
        endedAt_ = engine::Time::unscaledTime();
        return;
    }
    if (engine::Application::isHeadless() && engine::Time::unscaledTime() - endedAt_ >= quitDelay)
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
