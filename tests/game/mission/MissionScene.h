#pragma once
// A story mission scene for the mission tests: physics, the data holder, the mission controller with two
// bot templates, the episode root with its wave spawner and spawn holders, and the player.
#include <functional>
#include <string>
#include <vector>

#include "Staged.h"
#include "StoreEngine.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/HealthScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/EpisodeModeHandler.h"

namespace vask::test {

struct MissionSettings {
    int mode = 0;
    int episode = 0;
    int mission = 0;
    std::vector<LevelStats> missions{};  ///< empty: every mission draws its total
    StoryModeType type = StoryModeType::NonStory;
    std::function<void(GameManagerScript&)> setUp{};  ///< more controller fields, set before it wakes
    std::function<void()> beforeController{};         ///< objects the controller finds when it wakes
};

/// A bot of the mission: the game's health record and wrapper, no brain.
/// A new object that starts inactive, as the panels and cutscenes of a scene do.
inline engine::GameObject& Hidden(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    return object;
}

inline engine::Prefab TestBot(const std::string& name, bool boss = false) {
    return engine::Prefab(name, [boss](engine::GameObject& root) {
        root.AddComponent<HealthScript>();
        auto& wrapper = root.AddComponent<AIWrapperScript>();
        wrapper.isSolo = true;
        wrapper.isBoss = boss;
    });
}

class MissionScene : public StoreEngine {
public:
    explicit MissionScene(const MissionSettings& s = {}) {
        engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
        holder = &engine::GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
        holder->selectedMode = s.mode;
        holder->selectedEpisode = s.episode;
        holder->selectedMission = s.mission;
        holder->MissionData = s.missions;
        if (holder->MissionData.empty()) holder->DesignLevel(80);
        storyModeAlt::StoryMode_handler::ModeFromMainMenu = s.type;
        player = &engine::GameObject::Create("Player");
        BuildEpisodeRoot();
        if (s.beforeController) s.beforeController();
        BuildController(s.episode, s.setUp);
    }

    /// Bots of the mission still standing.
    std::vector<HealthScript*> LivingBots() const {
        std::vector<HealthScript*> bots;
        for (const auto& object : engine::World::Current().objects())
            if (auto* bot = object->GetComponent<HealthScript>(); bot && !bot->IsDead()) bots.push_back(bot);
        return bots;
    }
    /// Shoot the first living bot dead.
    void KillOne() {
        auto bots = LivingBots();
        ASSERT_FALSE(bots.empty());
        bots.front()->gameObject().SendMessage("Damage", 5000.0f);
    }

    MMDataPersistenceHolderScript* holder = nullptr;
    GameManagerScript* gm = nullptr;
    EpisodeModeHandler* waves = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* episodeRoot = nullptr;

private:
    /// "P0", "S1", …: a character and a number (not `"P" + std::to_string(i)`, which GCC 12 warns
    /// about wrongly in optimised builds).
    static std::string Numbered(char prefix, int i) { return prefix + std::to_string(i); }

    void BuildEpisodeRoot() {
        episodeRoot = &engine::GameObject::Create("EpisodeRoot");
        episodeRoot->SetActive(false);
        auto& players = engine::GameObject::Create("PSpawnHolder", &episodeRoot->transform());
        for (int i = 0; i < 3; ++i)
            engine::GameObject::Create(Numbered('P', i), &players.transform())
                .transform()
                .SetPosition({10.0f * i, 0, 5});
        auto& enemies = engine::GameObject::Create("SSpawnHolder", &episodeRoot->transform());
        for (int i = 0; i < 2; ++i)
            engine::GameObject::Create(Numbered('S', i), &enemies.transform())
                .transform()
                .SetPosition({-10.0f * i, 0, 30});
        waves = &episodeRoot->AddComponent<EpisodeModeHandler>();
        waves->PSpawnHolder = &players;
        waves->SSpawnHolder = &enemies;
    }

    void BuildController(int episode, const std::function<void(GameManagerScript&)>& setUp) {
        Staged("GameManager", [&](engine::GameObject& object) {
            gm = &object.AddComponent<GameManagerScript>();
            gm->Enemies = {TestBot("Pistol"), TestBot("Shotgun")};
            gm->player = player;
            gm->missionPlacementHolder.resize(static_cast<std::size_t>(episode + 1));
            gm->missionPlacementHolder.back() = episodeRoot;
            if (setUp) setUp(*gm);
        });
    }
};

}  // namespace vask::test
