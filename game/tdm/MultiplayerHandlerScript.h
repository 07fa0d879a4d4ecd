#pragma once
// The matchmaking panel: draws both teams' names from the bot-name pool, puts the player second in
// team A, hands the names to the data holder and starts the chosen arena through the loading screen.
// There is no network: the names only dress the arena's bots.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/tdm/PlayerInfo.h"

class MMDataPersistenceHolderScript;

class MultiplayerHandlerScript : public engine::Component {
public:
    static constexpr int kOwnPlayerID = 56;

    std::string ownPlayerName;
    int ownPlayerFlagSprite = 0;
    std::vector<PlayerInfo> BOTS;  ///< the bot-name pool; only the names are used
    std::vector<PlayerInfo> TeamBluePlayers;
    int playerInTeamA = 4;  ///< highest index of team A
    std::vector<PlayerInfo> TeamRedPlayers;
    int playerInTeamB = 4;
    std::vector<std::string> sceneNames;  ///< arena scene by arena index
    int rEnv = 0;                         ///< arena of this match

    void OnEnable() override;
    /// Start the match now (the panel's start button).
    void BtnStartOnClick();
    /// Draw both teams, the player second in team A, and hand their names to `holder`.
    void DrawTeams(MMDataPersistenceHolderScript& holder);

private:
    PlayerInfo RandomBot() const;
    void Launch();
    void SetEnv();

    engine::Ref<MMDataPersistenceHolderScript> msh;
};
