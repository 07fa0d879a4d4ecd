/*
 * Runs the result screen of a finished match. OnEnable freezes the game, copies and ranks both
 * teams, fills the tables while tracking the top scorer, marks that row, pays the coins and starts
 * a countdown. The countdown or a button then leads back to the main menu, and a flag in the data
 * holder tells the menu whether to go straight on to another match.
 */
#include "game/tdm/TDMVictoryDefeatScript.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/services/VaskAdsManager.h"
#include "game/tdm/DTMManagerScript.h"

namespace {

constexpr float kCountDownStep = 3;
constexpr int kScorePerKill = 5;

void SetText(const std::vector<engine::Ref<engine::Text>>& cells, std::size_t i, const std::string& text) {
    // Lists shorter than the team are allowed: a member without a cell is left out of that column.
    if (i < cells.size())
        if (engine::Text* cell = cells[i].get()) cell->text = text;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetEntryActive(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t i) {
    if (i < objects.size()) SetActive(objects[i], true);
}

// Takes the team by value, so the match's own list keeps its order. The sort is stable: kills of
// 3, 5, 3 become 5, 3, 3 with the two threes in their former order.
std::vector<PlayerInfo> SortedByKills(std::vector<PlayerInfo> team) {
    std::stable_sort(team.begin(), team.end(),
                     [](const PlayerInfo& a, const PlayerInfo& b) { return a.playerKills > b.playerKills; });
    return team;
}

}  // namespace

void TDMVictoryDefeatScript::OnEnable() {
    // One payout per match, whichever end path opened the screen and however often.
    if (opened_) return;
    opened_ = true;
    engine::PlayerPrefs::SetInt(keys::isTDMPlayed, engine::PlayerPrefs::GetInt(keys::isTDMPlayed) + 1);
    // Scaled time stands still from here on, which is why the countdown waits in real time.
    engine::Time::SetTimeScale(0);
    if (!dtmManager) dtmManager = DTMManagerScript::Instance;
    const DTMManagerScript* match = dtmManager.get();
    // Without a match manager the lists stay as they are and the totals below are left alone.
    if (match) {
        TeamAPlayers = SortedByKills(match->teamAplayersData);
        TeamBPlayers = SortedByKills(match->teamBplayersData);
    }
    counter = 10;
    if (engine::Text* label = timer.get()) label->text = std::to_string(counter) + " Sec.";
    // Team A has to be filled first, because the tie rule in FillTable favours whoever comes
    // earlier.
    FillTable(TeamAPlayers, TeamAListHolder, teamAPlayersName, teamAPlayerskill, teamAPlayersScore, true);
    FillTable(TeamBPlayers, TeamBListHolder, teamBPlayersName, teamBPlayerskill, teamBPlayersScore, false);
    // Relies on the row and team that the two FillTable calls recorded.
    ShowBadge();
    for (const auto& object : objToDisable) SetActive(object, false);
    if (match && teamAtotalKills) teamAtotalKills->text = std::to_string(match->TeamAKills);
    if (match && teamBtotalKills) teamBtotalKills->text = std::to_string(match->TeamBKills);
    Decide();
    if (VaskAdsManager::instance) VaskAdsManager::instance->ShowInterstitial(PelCBLocation::FinalScene);
    StartCoroutine(CountDown());
}

void TDMVictoryDefeatScript::FillTable(const std::vector<PlayerInfo>& team,
                                       const std::vector<engine::Ref<engine::GameObject>>& rows,
                                       const std::vector<engine::Ref<engine::Text>>& names,
                                       const std::vector<engine::Ref<engine::Text>>& kills,
                                       const std::vector<engine::Ref<engine::Text>>& scores, bool teamA) {
    for (std::size_t i = 0; i < team.size(); ++i) {
        const PlayerInfo& member = team[i];
        SetEntryActive(rows, i);
        SetText(names, i, member.playerName);
        SetText(kills, i, std::to_string(member.playerKills));
        // Five points a kill: 7 kills show as 35.
        SetText(scores, i, std::to_string(member.playerKills * kScorePerKill));
        // Strictly more: a tie keeps the earlier member, team A before team B.
        if (member.playerKills > high_kills) {
            // Carried over from team A's call to team B's. In a ranked team the first row alone
            // can raise it: if both teams' best have 7 kills, team A's row keeps the mark.
            high_kills = member.playerKills;
            savehighkillID = static_cast<int>(i);
            isATeam = teamA;
        }
    }
}

void TDMVictoryDefeatScript::ShowBadge() {
    // A negative index means that no row was recorded, so no badge is shown.
    if (savehighkillID < 0) return;
    const auto& rows = isATeam ? TeamAListHolder : TeamBListHolder;
    const auto row = static_cast<std::size_t>(savehighkillID);
    engine::GameObject* holder = row < rows.size() ? rows[row].get() : nullptr;
    // GetChild needs an existing index, so a row object with too few children goes without a
    // badge.
    if (!holder || holder->transform().childCount() <= kBadgeChild) return;
    holder->transform().GetChild(kBadgeChild)->gameObject().SetActive(true);
}

// Picks the tags and the payout from the team totals, not from the tables. With no match manager
// both totals are 0 and the draw branch runs. In tagsText, entry 0 is the win, 1 the loss and 2
// the draw.
void TDMVictoryDefeatScript::Decide() {
    const DTMManagerScript* match = dtmManager.get();
    const int a = match ? match->TeamAKills : 0;
    const int b = match ? match->TeamBKills : 0;
    if (a > b) {
        SetEntryActive(tagsText, 0);
        paidCoins_ = kWinCoins;
    } else if (a < b) {
        SetEntryActive(tags, 1);
        SetEntryActive(tagsText, 1);
        paidCoins_ = kLossCoins;
    } else {
        SetEntryActive(tags, 0);
        SetEntryActive(tagsText, 2);
        paidCoins_ = kDrawCoins;
    }
    // Added to the stored balance, so running this twice would pay twice; the opened_ check in
    // OnEnable prevents that.
    engine::PlayerPrefs::SetInt(keys::haveCoins, engine::PlayerPrefs::GetInt(keys::haveCoins) + paidCoins_);
    if (engine::Text* label = coinsText.get()) label->text = "+" + std::to_string(paidCoins_);
}

engine::Routine TDMVictoryDefeatScript::CountDown() {
    while (counter > 0) {
        // One count lasts three real seconds, so a start of 10 leaves about 30 s before the next
        // match begins by itself.
        co_await engine::WaitForSecondsRealtime(kCountDownStep);
        --counter;
        if (engine::Text* label = timer.get()) label->text = std::to_string(counter) + " Sec";
        if (counter == 0) BtnNextTDMMatch();
    }
}

void TDMVictoryDefeatScript::BtnNextTDMMatch() {
    SetActive(Loading, true);
    // On waking, the menu's arena selection reads this flag, moves to the next arena and opens the
    // matchmaking panel.
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->isTDMNextMatch = true;
    engine::SceneManager::LoadScene("MainMenu");
}

void TDMVictoryDefeatScript::BtnHomeClick() {
    SetActive(Loading, true);
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance) {
        // Cleared so that the menu waits for a choice instead of going on to the next arena.
        holder->isTDMNextMatch = false;
        holder->selectedMode = 0;
    }
    engine::SceneManager::LoadScene("MainMenu");
}
