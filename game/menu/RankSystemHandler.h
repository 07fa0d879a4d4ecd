#pragma once
// The rank screen: two leaderboards side by side, by kills and by headshots, built from one set
// of entries that a leaderboard source delivers. Each list shows its first 100 players as rows
// (medals for the top three; equal counts keep the order they came in), and under it the player's
// own row. The player is the entry with the stored name and flag; their places are stored under
// "PlayerKillRank" and "PlayerHeadshotRank". Every refresh (the button, or opening the screen)
// builds both lists from scratch.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/menu/PlayerRankInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LeaderboardSource;
class ScrollRect;
class Text;
}  // namespace engine

class RankSystemHandler : public engine::Component {
public:
    static constexpr int kRowLimit = 100;

    /// One of the two lists and the player's own row under it.
    struct Board {
        engine::Ref<engine::ScrollRect> scrollView;
        engine::Ref<engine::GameObject> scrollContent;  ///< the rows' container
        engine::Prefab scrollItemPrefab;                ///< a row (with a PlayerStatsSetterScript)
        engine::Ref<engine::GameObject> holder, loading;
        engine::Ref<engine::Text> name, count, rankID;
        engine::Ref<engine::Image> flag;
        engine::Ref<engine::GameObject> playerDataHolder;
        std::array<engine::Ref<engine::GameObject>, 3> ranks;  ///< own-rank badges 1 to 3
        engine::Ref<engine::GameObject> flair;
    };

    static RankSystemHandler* Instance;

    std::vector<PlayerRankInfo> PlayerKillsRank, PlayerHeadshotRank;
    Board kills, headshots;
    engine::Ref<engine::GameObject> networkUnAvailablePanel;
    engine::Ref<engine::Text> errorPanelText;
    std::array<std::string, 2> errorMessages{"No connection. Check your network and try again.",
                                             "The leaderboard has no players yet."};
    engine::Ref<engine::Button> btnRefresh;
    std::vector<engine::Sprite> flagsSprites;  ///< by flag id
    std::shared_ptr<engine::LeaderboardSource> source;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void BtnRefreshUserRanks();
    /// The source filled PlayerKillsRank: render both lists.
    void SetUserFetchedDataInScroll();
    void TriggerNetworkUnAvaiablePanel();
    void EnableBtnRefresh();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("TriggerNetworkUnAvaiablePanel",
                              &RankSystemHandler::TriggerNetworkUnAvaiablePanel),
                  engine::Msg("EnableBtnRefresh", &RankSystemHandler::EnableBtnRefresh))

private:
    enum class Kind { Kills, Headshots };
    engine::Routine ListRoutine(Kind kind);
    void BuildRow(Kind kind, int rank, const PlayerRankInfo& entry);
    void UpdateOwnRow(Kind kind);
    void ClearBoard(Board& board);
    void NoConnection();
    bool IsPlayer(const PlayerRankInfo& entry) const;
    engine::Sprite FlagSprite(int id) const;

    int killLimit = 0, headshotLimit = 0;
};
