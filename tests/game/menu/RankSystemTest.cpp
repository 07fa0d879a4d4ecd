// The rank screen: both lists from one set of entries, in order, cut at 100 rows, with the
// player's own places; and the offline board the game ships with.
#include <gtest/gtest.h>

#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LeaderboardSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/OfflineLeaderboardSource.h"
#include "game/menu/PlayerStatsSetterScript.h"
#include "game/menu/RankSystemHandler.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using engine::LeaderboardEntry;
using engine::PlayerPrefs;

namespace {

// Checks the rank screen against a source whose answer the test chooses, then the offline source
// by itself. Opening or refreshing the screen fetches the entries, sorts them once by kills and
// once by headshots, builds rows from the prefab and stores the player's places in PlayerPrefs.
// The player's own entry is recognised by the stored name and flag together. The source's entries
// must therefore be set before the screen is opened or refreshed. The tests then read the built
// rows back as children of each list's content.
class FixedSource final : public engine::LeaderboardSource {
public:
    // Unset means that no answer came, which is a different error from a list that is merely too
    // short.
    std::optional<std::vector<LeaderboardEntry>> entries;
    // The callback runs before Fetch returns, so the tests spend no frames waiting for the source.
    void Fetch(Callback done) override { done(entries); }
};

engine::Prefab Row() {
    // The builder makes fresh texts and medals for the row's root, so switching a medal on in one
    // row leaves the others alone.
    return engine::Prefab("Row", [](GameObject& root) {
        auto& stats = root.AddComponent<PlayerStatsSetterScript>();
        stats.playerNameText = &GameObject::Create("Name", &root.transform()).AddComponent<engine::Text>();
        stats.playerKillText = &GameObject::Create("Count", &root.transform()).AddComponent<engine::Text>();
        // Index m belongs to place m + 1: slot 1 is the medal of the second place.
        for (std::size_t m = 0; m < 3; ++m) {
            stats.icons[m] = &GameObject::Create("Medal", &root.transform());
            stats.flairs[m] = &GameObject::Create("Flair", &root.transform());
        }
    });
}

struct Board : vask::test::StoreEngine {
    RankSystemHandler* ranks = nullptr;
    // Shared with the screen, so a test can change the entries after the screen has been given the
    // source.
    std::shared_ptr<FixedSource> source = std::make_shared<FixedSource>();

    Board() {
        // Name and flag must both match an entry for it to count as the player's; flag 3 is what
        // tells this Raven from another.
        PlayerPrefs::SetString(keys::PlayerName, "Raven");
        PlayerPrefs::SetInt(keys::SelectedFlagID, 3);
        GameObject& root = GameObject::Create("Ranks");
        // Hidden while it is wired; Open shows it once the test has filled the source.
        root.SetActive(false);
        ranks = &root.AddComponent<RankSystemHandler>();
        ranks->source = source;
        // Both boards are wired alike, each with objects of its own, so a row or badge put on the
        // wrong board would show.
        for (RankSystemHandler::Board* b : {&ranks->kills, &ranks->headshots}) {
            b->scrollContent = &GameObject::Create("Content");
            b->scrollItemPrefab = Row();
            b->playerDataHolder = &GameObject::Create("Own");
            b->flair = &GameObject::Create("OwnFlair");
            for (auto& badge : b->ranks) badge = &GameObject::Create("Badge");
        }
        ranks->networkUnAvailablePanel = &GameObject::Create("Error");
        ranks->errorPanelText = &GameObject::Create("ErrorText").AddComponent<engine::Text>();
        ranks->btnRefresh = &GameObject::Create("Refresh").AddComponent<engine::Button>();
    }
    // The tests that expect rows read them right after this, so both lists have to be complete
    // within three frames.
    void Open() {
        ranks->gameObject().SetActive(true);
        Step(3);
    }
    // Children come in hierarchy order, which here is the order of the places. The content starts
    // empty, so the size is the number of rows built.
    std::vector<GameObject*> Rows(const RankSystemHandler::Board& b) const {
        std::vector<GameObject*> rows;
        for (engine::Transform* t : b.scrollContent->transform().children()) rows.push_back(&t->gameObject());
        return rows;
    }
    // Works for rows from Row() only: a row without the stats component would give a null pointer
    // here.
    static std::string Name(const GameObject& row) {
        return row.GetComponent<PlayerStatsSetterScript>()->playerNameText->text;
    }
};

}  // namespace

TEST(RankSystemHandler, EqualKillsKeepTheOrderTheyCameInAndTheTopThreeGetMedals) {
    Board b;
    // The last three values of an entry are flag, kills and headshots. By kills this gives Viper
    // 90, Raven 60, Ghost 40, Nomad 40; by headshots Nomad leads with 30.
    b.source->entries = std::vector<LeaderboardEntry>{
        {2, "Ghost", 1, 40, 9}, {3, "Viper", 2, 90, 1}, {4, "Nomad", 5, 40, 30}, {5, "Raven", 3, 60, 2}};
    b.Open();
    const auto rows = b.Rows(b.ranks->kills);
    // An assertion that stops the test, because the lines below index up to rows[3].
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Board::Name(*rows[0]), "Viper");
    EXPECT_EQ(Board::Name(*rows[2]), "Ghost") << "Ghost came before Nomad with as many kills";
    EXPECT_EQ(Board::Name(*rows[3]), "Nomad");
    // Row names count from one while indices count from zero, so rows[1] is "Rank_2" and wears
    // medal 1.
    EXPECT_EQ(rows[1]->name, "Rank_2");
    EXPECT_TRUE(rows[1]->GetComponent<PlayerStatsSetterScript>()->icons[1]->activeSelf());
    EXPECT_FALSE(rows[3]->GetComponent<PlayerStatsSetterScript>()->icons[0]->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PlayerKillRank), 2);
    EXPECT_TRUE(b.ranks->kills.ranks[1]->activeSelf()) << "the player's own second-place badge";
    EXPECT_EQ(Board::Name(*b.Rows(b.ranks->headshots)[0]), "Nomad");
    EXPECT_TRUE(b.ranks->kills.playerDataHolder->activeSelf());
}

TEST(RankSystemHandler, AHundredAndFiftyEntriesGiveAHundredRowsAndThePlayerStillLearnsTheKillsPlace) {
    Board b;
    // A recognisable old value: if it is still there at the end, the screen did not overwrite it.
    PlayerPrefs::SetInt(keys::PlayerHeadshotRank, 77);
    std::vector<LeaderboardEntry> entries;
    // Kills and headshots fall by one per bot, so there are no ties and each place can be worked
    // out.
    for (int i = 0; i < 150; ++i) entries.push_back({i, "Bot" + std::to_string(i), 0, 1000 - i, 500 - i});
    // Raven replaces Bot119 with the same 881 kills. The stranger with 5000 is first and bots 0 to
    // 118 take places 2 to 120, which leaves 121. With 0 headshots he is last of 151, as the
    // lowest bot still has 351.
    entries[119] = {119, "Raven", 3, 1000 - 119, 0};
    entries.push_back(
        {200, "Raven", 4, 5000, 5000});  // the player's name with another flag is not the player
    b.source->entries = entries;
    b.Open();
    EXPECT_EQ(b.Rows(b.ranks->kills).size(), 100u);
    EXPECT_EQ(b.Rows(b.ranks->headshots).size(), 100u);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PlayerKillRank), 121) << "behind the other Raven and 119 bots";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PlayerHeadshotRank), 77)
        << "past the rows the headshot place is kept";
}

TEST(RankSystemHandler, NoAnswerOrTooFewPlayersEndInTheErrorPanel) {
    Board b;
    b.Open();  // the source gives nothing
    // Allows 2.1 s beyond Open's three frames before looking for the error panel.
    b.StepSeconds(2.1);
    EXPECT_TRUE(b.ranks->networkUnAvailablePanel->activeSelf());
    EXPECT_EQ(b.ranks->errorPanelText->text, b.ranks->errorMessages[0]);
    // The button has to be usable again after a failure, or the player could not try once more.
    EXPECT_TRUE(b.ranks->btnRefresh->interactable());

    // Two entries are too few for a ranking, while the four of the first test are enough.
    b.source->entries = std::vector<LeaderboardEntry>{{2, "Ghost", 1, 40, 9}, {3, "Viper", 2, 90, 1}};
    b.ranks->BtnRefreshUserRanks();
    b.Step(3);
    EXPECT_TRUE(b.ranks->networkUnAvailablePanel->activeSelf());
    EXPECT_EQ(b.ranks->errorPanelText->text, b.ranks->errorMessages[1]);
}

TEST(OfflineLeaderboardSource, ASeededTableOfBotsWithThePlayersOwnRow) {
    vask::test::StoreEngine test;
    PlayerPrefs::SetString(keys::PlayerName, "Raven");
    PlayerPrefs::SetInt(keys::SelectedFlagID, 3);
    PlayerPrefs::SetInt(keys::PlayerKills, 321);
    PlayerPrefs::SetInt(keys::PlayerHeadshots, 45);
    const std::vector<std::string> names{"Falcon", "Razor", "Ghost"};
    OfflineLeaderboardSource source(names, 7);
    std::vector<LeaderboardEntry> got;
    // The list is used on the next line, so the source must answer within Fetch; dereferencing
    // also relies on the answer being set.
    source.Fetch([&](auto entries) { got = *entries; });
    ASSERT_EQ(got.size(), static_cast<std::size_t>(OfflineLeaderboardSource::kBotRows) + 1);
    // Searching by name is clear because "Raven" is not among the names given for the bots.
    const auto player = std::ranges::find(got, std::string("Raven"), &LeaderboardEntry::playerName);
    // Checked before the iterator is dereferenced below.
    ASSERT_NE(player, got.end());
    EXPECT_EQ(player->playerKills, 321);
    EXPECT_EQ(player->playerHeadshots, 45);
    EXPECT_EQ(player->playerFlagID, 3);
    for (const LeaderboardEntry& e : source.bots()) {
        // At least one kill leaves room for fewer headshots than kills: one kill allows only 0.
        EXPECT_GT(e.playerKills, 0);
        EXPECT_LT(e.playerHeadshots, e.playerKills);
        EXPECT_GE(e.playerFlagID, 0);
        EXPECT_LT(e.playerFlagID, OfflineLeaderboardSource::kFlags);
    }
    // Same names and same seed must give the same bots, so that the table does not reshuffle
    // between visits.
    OfflineLeaderboardSource again(names, 7);
    for (std::size_t i = 0; i < source.bots().size(); ++i) {
        EXPECT_EQ(again.bots()[i].playerName, source.bots()[i].playerName) << "the same table every visit";
        EXPECT_EQ(again.bots()[i].playerKills, source.bots()[i].playerKills);
    }
}
