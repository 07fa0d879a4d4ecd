/*
 * Fetches the leaderboard entries and turns them into two sorted lists of rows, one by kills and
 * one by headshots. A refresh clears both boards, asks the source for entries and, on success,
 * starts one routine per list; a missing source or a failed fetch ends in the error panel instead.
 * Each routine sorts its own vector and builds the rows in order, storing the player's place in
 * the prefs when it meets their entry. The player's own row is then filled from those prefs, so
 * the place has to be stored before that row is updated.
 */
#include "game/menu/RankSystemHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LeaderboardSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/PlayerStatsSetterScript.h"
#include "game/persistence/PrefKeys.h"

RankSystemHandler* RankSystemHandler::Instance = nullptr;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetClickable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->SetInteractable(on);
}

}  // namespace

void RankSystemHandler::Awake() {
    Instance = this;
}

void RankSystemHandler::OnEnable() {
    BtnRefreshUserRanks();
}

void RankSystemHandler::Update() {
    if (source) source->Poll();
}

void RankSystemHandler::OnDestroy() {
    // A newer screen may have taken over Instance in its Awake; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

// Leaves the board in its loading state: old rows destroyed, badges, list and own row hidden.
// ListRoutine shows the list again and hides the loading mark once the rows are built.
void RankSystemHandler::ClearBoard(Board& board) {
    SetActive(board.flair, false);
    for (const auto& badge : board.ranks) SetActive(badge, false);
    if (engine::GameObject* content = board.scrollContent.get())
        for (engine::Transform* row : content->transform().children()) engine::Destroy(&row->gameObject());
    SetActive(board.holder, false);
    SetActive(board.playerDataHolder, false);
    SetActive(board.loading, true);
}

void RankSystemHandler::BtnRefreshUserRanks() {
    // These count the rows built so far, not a maximum, so they go back to 0 for BuildRow to
    // accept kRowLimit rows again.
    killLimit = headshotLimit = 0;
    // The delayed call makes the button usable again even if the source never answers; a finished
    // kills list or a failure does so earlier.
    Invoke("EnableBtnRefresh", 5);
    SetClickable(btnRefresh, false);
    ClearBoard(kills);
    ClearBoard(headshots);
    PlayerKillsRank.clear();
    PlayerHeadshotRank.clear();
    SetActive(networkUnAvailablePanel, false);
    if (!source) return NoConnection();
    engine::PlayerPrefs::GetInt(keys::InitializePlayerData);
    engine::Log::Info("Getting Data!");
    // The answer may arrive after the screen is gone, so the callback holds a Ref and drops the
    // entries when it no longer resolves.
    source->Fetch([self = engine::Ref<RankSystemHandler>(this)](auto entries) {
        RankSystemHandler* screen = self.get();
        if (!screen) return;
        if (!entries) return screen->NoConnection();
        for (const engine::LeaderboardEntry& e : *entries)
            screen->PlayerKillsRank.emplace_back(e.playerID, e.playerName, e.playerFlagID, e.playerKills,
                                                 e.playerHeadshots);
        screen->SetUserFetchedDataInScroll();
    });
}

// The message is set at once, but the panel opens through a delayed call, which also hides both
// lists. The button is released immediately so the player can retry.
void RankSystemHandler::NoConnection() {
    if (errorPanelText) errorPanelText->text = errorMessages[0];
    Invoke("TriggerNetworkUnAvaiablePanel", 2);
    engine::Log::Error("Error. Check internet connection!");
    SetClickable(btnRefresh, true);
}

void RankSystemHandler::SetUserFetchedDataInScroll() {
    StartCoroutine(ListRoutine(Kind::Kills));
    StartCoroutine(ListRoutine(Kind::Headshots));
}

engine::Routine RankSystemHandler::ListRoutine(Kind kind) {
    // The source fills only the kills vector. The copy is taken before this routine's wait, while
    // the kills list sorts only after its own, so that ties by headshots can follow the order of
    // arrival too.
    if (kind == Kind::Headshots) PlayerHeadshotRank = PlayerKillsRank;
    co_await engine::WaitForSecondsRealtime(0);
    Board& board = kind == Kind::Kills ? kills : headshots;
    std::vector<PlayerRankInfo>& entries = kind == Kind::Kills ? PlayerKillsRank : PlayerHeadshotRank;
    SetActive(board.holder, true);
    // Equal counts keep the order they came in: the first gets the better place.
    std::ranges::stable_sort(
        entries, std::greater{},
        kind == Kind::Kills ? &PlayerRankInfo::playerKills : &PlayerRankInfo::playerHeadshots);
    // Places count from 1, so the entry at index 0 gets place 1.
    for (std::size_t p = 0; p < entries.size(); ++p) BuildRow(kind, static_cast<int>(p) + 1, entries[p]);
    if (engine::ScrollRect* scroll = board.scrollView.get()) scroll->SetNormalizedPosition({0, 1});
    if (kind == Kind::Kills) SetClickable(btnRefresh, true);
    SetActive(board.loading, false);
}

// Adds one row while the list has room, and stores the place if the entry is the player's. With
// kRowLimit at 100, a player in place 150 by kills gets no row, but 150 is still stored.
void RankSystemHandler::BuildRow(Kind kind, int rank, const PlayerRankInfo& entry) {
    const bool forKills = kind == Kind::Kills;
    Board& board = forKills ? kills : headshots;
    int& built = forKills ? killLimit : headshotLimit;
    const std::string_view rankKey = forKills ? keys::PlayerKillRank : keys::PlayerHeadshotRank;
    const bool player = IsPlayer(entry);
    if (built >= kRowLimit) {
        // Past the rows shown only the kills list still learns the player's place.
        if (player && forKills) engine::PlayerPrefs::SetInt(rankKey, rank);
    } else if (engine::GameObject* content = board.scrollContent.get()) {
        ++built;
        engine::GameObject* row = engine::Instantiate(board.scrollItemPrefab, &content->transform());
        row->name = "Rank_" + std::to_string(rank);
        if (auto* stats = row->GetComponent<PlayerStatsSetterScript>()) {
            stats->SetPlayerData(rank, entry.playerName, FlagSprite(entry.playerFlagID),
                                 forKills ? entry.playerKills : entry.playerHeadshots);
            // Index m stands for place m + 1: place 2 lights only icons[1] and flairs[1], and
            // place 4 lights none.
            for (std::size_t m = 0; m < 3; ++m) {
                SetActive(stats->icons[m], rank == static_cast<int>(m) + 1);
                SetActive(stats->flairs[m], rank == static_cast<int>(m) + 1);
            }
        }
        if (player) engine::PlayerPrefs::SetInt(rankKey, rank);
    }
    // Reads the place back from the prefs, so it has to come after the SetInt calls above.
    UpdateOwnRow(kind);
}

void RankSystemHandler::UpdateOwnRow(Kind kind) {
    const bool forKills = kind == Kind::Kills;
    Board& board = forKills ? kills : headshots;
    const int rank = engine::PlayerPrefs::GetInt(forKills ? keys::PlayerKillRank : keys::PlayerHeadshotRank);
    if (board.name) board.name->text = engine::PlayerPrefs::GetString(keys::PlayerName);
    if (board.count)
        board.count->text =
            std::to_string(engine::PlayerPrefs::GetInt(forKills ? keys::PlayerKills : keys::PlayerHeadshots));
    if (board.flag) board.flag->sprite = FlagSprite(engine::PlayerPrefs::GetInt(keys::SelectedFlagID));
    if (board.rankID) board.rankID->text = std::to_string(rank);
    // Badges are indexed from 0, so place 3 lights ranks[2]; any other place would index outside
    // the array and is skipped.
    if (rank >= 1 && rank <= 3) {
        SetActive(board.flair, true);
        SetActive(board.ranks[static_cast<std::size_t>(rank - 1)], true);
    }
    // Both own rows are revealed together, and only from the headshots pass.
    if (forKills) return;
    // Fewer than three players is no leaderboard: the error panel says so.
    const engine::GameObject* content = kills.scrollContent.get();
    // The kills rows are counted for both lists; more than 2 means at least three players.
    if (content && content->transform().children().size() > 2) {
        SetActive(kills.playerDataHolder, true);
        SetActive(headshots.playerDataHolder, true);
    } else {
        if (errorPanelText) errorPanelText->text = errorMessages[1];
        SetActive(networkUnAvailablePanel, true);
    }
}

void RankSystemHandler::TriggerNetworkUnAvaiablePanel() {
    SetActive(networkUnAvailablePanel, true);
    SetActive(kills.holder, false);
    SetActive(headshots.holder, false);
}

void RankSystemHandler::EnableBtnRefresh() {
    SetClickable(btnRefresh, true);
}

// Name and flag must both match the stored ones; the entry's id is not compared.
bool RankSystemHandler::IsPlayer(const PlayerRankInfo& entry) const {
    return entry.playerName == engine::PlayerPrefs::GetString(keys::PlayerName) &&
           entry.playerFlagID == engine::PlayerPrefs::GetInt(keys::SelectedFlagID);
}

// An id outside the list gives an empty sprite: with 10 flags, 0 to 9 are valid, while -1 and 10
// are not.
engine::Sprite RankSystemHandler::FlagSprite(int id) const {
    return id >= 0 && id < static_cast<int>(flagsSprites.size()) ? flagsSprites[static_cast<std::size_t>(id)]
                                                                 : engine::Sprite{};
}
