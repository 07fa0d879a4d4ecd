#pragma once
// The result screen of a match: freezes the game, lists both teams sorted by kills, marks the best
// player, shows the win, loss or draw, pays its coins once and counts down
// 30 s to the next match, which goes through the main menu with the next-match flag set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/tdm/PlayerInfo.h"

class DTMManagerScript;

class TDMVictoryDefeatScript : public engine::Component {
public:
    static constexpr int kWinCoins = 5000, kDrawCoins = 3500, kLossCoins = 2500;
    static constexpr int kBadgeChild = 5;  ///< child number of a row's best-player badge

    engine::Ref<DTMManagerScript> dtmManager;
    std::vector<PlayerInfo> TeamAPlayers, TeamBPlayers;  ///< sorted copies of the rosters
    std::vector<engine::Ref<engine::GameObject>> TeamAListHolder, TeamBListHolder;  ///< one row each
    std::vector<engine::Ref<engine::Text>> teamAPlayersName, teamAPlayerskill, teamAPlayersScore;
    std::vector<engine::Ref<engine::Text>> teamBPlayersName, teamBPlayerskill, teamBPlayersScore;
    engine::Ref<engine::Text> teamAtotalKills, teamBtotalKills;
    std::vector<engine::Ref<engine::GameObject>> objToDisable;
    std::vector<engine::Ref<engine::GameObject>> tags;      ///< 0 draw picture, 1 loss picture
    std::vector<engine::Ref<engine::GameObject>> tagsText;  ///< 0 win, 1 loss, 2 draw captions
    engine::Ref<engine::Text> timer;
    int counter = 10;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::Text> coinsText;  ///< the reward paid, "+5000"

    void OnEnable() override;
    /// On to the next match: back through the main menu, which starts it in the next arena.
    void BtnNextTDMMatch();
    /// Back to the main menu's story missions, leaving the match series.
    void BtnHomeClick();

    /// Coins paid by this screen, 0 until it has opened.
    int paidCoins() const { return paidCoins_; }

private:
    void FillTable(const std::vector<PlayerInfo>& team,
                   const std::vector<engine::Ref<engine::GameObject>>& rows,
                   const std::vector<engine::Ref<engine::Text>>& names,
                   const std::vector<engine::Ref<engine::Text>>& kills,
                   const std::vector<engine::Ref<engine::Text>>& scores, bool teamA);
    void ShowBadge();
    void Decide();
    engine::Routine CountDown();

    int high_kills = 0;
    int savehighkillID = -1;
    bool isATeam = false;
    int paidCoins_ = 0;
    bool opened_ = false;
};
