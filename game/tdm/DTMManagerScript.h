#pragma once
// Controller of a team-deathmatch match: both rosters with their kills and deaths, the on-screen
// score and bars, the 50-kill end, the cyclic "WINNING" / "LOSING" line, the respawns of the player,
// the teammates and the enemies, and the end-of-match tag. The last one to wake is the instance.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tdm/PlayerInfo.h"

namespace engine {
class Transform;
}
class KillGuiHandler;
class MMDataPersistenceHolderScript;

class DTMManagerScript : public engine::Component {
public:
    static DTMManagerScript* Instance;
    /// Kills that win a match; also the full length of the score bars.
    static constexpr int kKillTarget = 50;

    engine::Ref<engine::GameObject> OwnPlayer;  ///< the human player, with its playercontroller
    float playerHealth = 100;                   ///< the player's health at start and each respawn
    float healthDivider = 10;                   ///< handed to the player's health display
    std::vector<engine::Ref<engine::GameObject>> objToDisable, objToEnable;
    engine::Ref<MMDataPersistenceHolderScript> msh;
    std::vector<engine::Prefab> TDMEnemies;  ///< enemy templates by member id, for respawns
    std::vector<PlayerInfo> teamAplayersData;
    std::vector<engine::Ref<engine::GameObject>> teamAPos;
    int TeamAKills = 0;
    std::vector<PlayerInfo> teamBplayersData;
    std::vector<engine::Ref<engine::GameObject>> teamBPos;
    std::vector<engine::Prefab> companionMembers;  ///< teammate templates by member id
    int TeamBKills = 0;
    engine::Ref<engine::Text> teamAT, teamBT;  ///< the two scores
    engine::Ref<engine::Text> statusTag;       ///< "50 KILLS TO WIN!", "WINNING", "LOSING", "DRAW"
    engine::Ref<engine::Image> teamAResultBar, teamBResultBar;
    engine::Ref<engine::GameObject> invincibleObj;  ///< the respawn-protection bar
    engine::Ref<engine::GameObject> victoryTAG, defeatTAG;
    std::vector<engine::Ref<engine::GameObject>> teamLogos;  ///< 0 team A, 1 team B
    engine::Ref<engine::Text> victoryTag;                    ///< caption in the victory tag
    engine::Ref<engine::Animator> damageScreen;
    engine::Ref<engine::Canvas> mainCanvas;  ///< the end-of-match screens; enabled at the end
    engine::Ref<KillGuiHandler> killFeed;    ///< the HUD's feed of who killed whom

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void IncreamntInTeamAKillsCounter(int id);
    void IncreamntInTeamBKillsCounter(int id);
    void IncreamntInTeamADeathsCounter(int id);
    void IncreamntInTeamBDeathsCounter(int id);
    /// Team A scores: label, bar and the 50-kill check.
    void DoIncrementInTeamAKills();
    void DoIncrementInTeamBKills();
    /// The human player fell: team B has its point and the player returns 5 s later.
    void RespawnPlayer();
    /// Bring the player back at a team A spawn point, protected for a moment.
    void RePosMainPlayer();
    /// A teammate's body was cleared away: count the death and bring it back.
    void SpawnTeamACompanion(int companionID);
    /// An enemy's body was cleared away: count the death and bring it back tougher.
    void SpawnTeamBCompanion(int companionID);
    /// 10 s later, make `obj` again at `pos`.
    engine::Routine SpawnObject(engine::Prefab obj, engine::Ref<engine::GameObject> pos, int teamID,
                                int companionID);
    /// Show only the logo of `teamID`.
    void ToSetWinningSideLogo(int teamID);
    /// The kill target was reached: the win, draw or loss tag.
    void EnableResultScreen();
    /// Every 3 or 4 s the line flips between the target and who is ahead.
    engine::Routine UpdatingMatchStatus();
    /// The human player's member id in team A: the id its gun writes into what it hits.
    int playerID() const;
    /// Switch the end-of-match canvas on, which opens the result screen under it.
    static void OpenEndCanvas(engine::Canvas* canvas);

    VASK_MESSAGES(engine::Component, engine::Msg("RePosMainPlayer", &DTMManagerScript::RePosMainPlayer),
                  engine::Msg("EnableResultScreen", &DTMManagerScript::EnableResultScreen))

private:
    void ResetPlayerHealth();
    void Score(int& kills, engine::Text* label, engine::Image* bar);
    engine::GameObject* SpawnObjectAt(const std::vector<engine::Ref<engine::GameObject>>& points) const;
    engine::Transform* RandomSpawn(const std::vector<engine::Ref<engine::GameObject>>& points) const;
    /// Extra health the next respawned enemy brings; it grows with every enemy respawn.
    float healthIncrementAmount = 10;
};
