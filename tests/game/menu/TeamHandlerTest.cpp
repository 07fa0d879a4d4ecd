// The squad screen: companions walking on and off, buying and choosing; and the companions' data file.
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/CompanionDataLoader.h"
#include "game/menu/TeamHandlerScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/StoreLedger.h"

using engine::GameObject;
using engine::PlayerPrefs;

// Tests the companions' JSON loader and the squad screen apart from each other: the screen's
// fixture fills its lists by hand. Load reads a file and Parse takes text with the name to use in
// messages; the result converts to true on success and otherwise carries an error. On the screen a
// test opens the squad, clicks a figure and then buys or selects, letting time pass for the walks.
// Ownership, choice and coins live in PlayerPrefs, and spending is also counted by StoreLedger.
// Reopening the screen must bring back the stored choice.
TEST(CompanionDataLoader, TheShippedFileHoldsSixCompanionsApart) {
    const auto result = CompanionDataLoader::Load(std::string(VASK_TEST_ASSETS) + "/data/companions.json");
    ASSERT_TRUE(result) << result.error;
    // Stops the test on a wrong count, since index 4 is read further down.
    ASSERT_EQ(result.companions.size(), 6u);
    // Compares each pair once, 15 pairs for six companions.
    for (std::size_t i = 0; i < result.companions.size(); ++i)
        for (std::size_t j = i + 1; j < result.companions.size(); ++j) {
            const CompanionInfo &a = result.companions[i], &b = result.companions[j];
            EXPECT_NE(a.name, b.name);
            // A difference in either headgear or uniform is enough to tell two apart; names have
            // to differ in any case.
            EXPECT_TRUE(a.headgear != b.headgear || a.uniform != b.uniform)
                << a.name << " looks like " << b.name;
        }
    EXPECT_EQ(result.companions[4].price, 0) << "the first run's companion is free";
}

TEST(CompanionDataLoader, ABadFileNamesItsFieldInOneLine) {
    // One valid record serves for all four places, so repeated names and keys are no error to
    // Parse.
    const std::string good =
        R"({"name": "Ana", "side": "Recon", "price": 10, "unlockKey": "isFemaleCompanion_0",
        "stats": {"health": 0.5, "damage": 0.5, "fireRate": 0.5, "accuracy": 0.5},
        "look": {"uniform": [0.1, 0.2, 0.3], "gear": [0.1, 0.2, 0.3], "skin": [0.8, 0.6, 0.5],
                 "hair": [0.1, 0.1, 0.1], "headgear": "cap", "build": 1.0}})";
    // Three good records come first and the tested one is fourth, hence index 3 in the expected
    // messages: Parse has to get past the good ones and name the right record.
    const auto file = [&](const std::string& fourth) {
        return "{\"companions\": [" + good + "," + good + "," + good + "," + fourth + "]}";
    };
    // Swaps the first match only, so the patterns include the field name where a value like 0.5
    // occurs more than once. If the pattern is missing, std::string::replace throws, so a changed
    // record cannot quietly turn a case into a valid file.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return file(s);
    };
    struct Case {
        const char* name;
        std::string text, error;
    };
    // The error column is a fragment to look for, not the full message. A wrong value is named
    // down to its field, an unknown field by its record, and text that is no JSON by the file name
    // handed to Parse.
    const Case cases[] = {
        {"too few", "{\"companions\": [" + good + "]}", "companions: expected at least four"},
        {"a stat over 1", replaced("\"accuracy\": 0.5", "\"accuracy\": 1.5"), "companions[3].stats.accuracy"},
        {"an unknown headgear", replaced("\"cap\"", "\"crown\""), "companions[3].look.headgear"},
        {"a fractional price", replaced("\"price\": 10", "\"price\": 10.5"), "companions[3].price"},
        {"a key that is a path", replaced("isFemaleCompanion_0", "../prefs"), "companions[3].unlockKey"},
        {"an unknown field", replaced("\"side\"", "\"team\""), "companions[3]"},
        {"not JSON", "{\"companions\": [", "companions.json"},
    };
    // The unaltered file must pass first; otherwise the cases below could fail for a reason other
    // than their own change.
    EXPECT_TRUE(CompanionDataLoader::Parse(file(good), "companions.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = CompanionDataLoader::Parse(c.text, "companions.json");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
        // The three good records before the bad one must not come back as a partial list.
        EXPECT_TRUE(result.companions.empty());
    }
}

TEST(TeamHandlerScript, APercentageIsTruncatedNotRounded) {
    // 0.755 makes 75.5, which rounding would turn into 76.
    EXPECT_EQ(TeamHandlerScript::Percent(0.755f), "75%");
    EXPECT_EQ(TeamHandlerScript::Percent(0.999f), "99%");
    EXPECT_EQ(TeamHandlerScript::Percent(1), "100%");
    // As a float, 0.29 is about 0.28999999. Multiplied in double precision that is 28.999999 and
    // would be cut to 28, while the product in float rounds to 29 before the cut. Changing the
    // type of the calculation can thus change the text shown.
    EXPECT_EQ(TeamHandlerScript::Percent(0.29f), "29%");
}

namespace {

struct Squad : vask::test::StoreEngine {
    TeamHandlerScript* team = nullptr;

    Squad() {
        engine().AddKit<engine::Tweens>(std::make_unique<engine::Tweens>());
        GameObject& root = GameObject::Create("Squad");
        // Hidden until Open, so that a test can still set coins and ownership before the screen
        // reads them.
        root.SetActive(false);
        team = &root.AddComponent<TeamHandlerScript>();
        // The lists run in parallel: index i is the same companion in each of them, so each pass
        // adds one element to every list.
        for (int i = 0; i < 4; ++i) {
            GameObject& figure = GameObject::Create("Figure" + std::to_string(i));
            // Figures start hidden, so one that is active after opening was put there by the
            // screen.
            figure.SetActive(false);
            team->females.emplace_back(&figure);
            team->femaleButton.push_back({&GameObject::Create("Ring"), &GameObject::Create("Open"),
                                          &GameObject::Create("Lock"),
                                          &GameObject::Create("Status").AddComponent<engine::Text>()});
            team->femaleNames.push_back("C" + std::to_string(i));
            team->sideNames.push_back("Side");
            team->femaleCompanionTag.push_back(keys::Key(keys::isFemaleCompanion_, i));
            // Prices are 1000, 2000, 3000 and 4000 for companions 0 to 3.
            team->amountToBuy.push_back(1000 * (i + 1));
            // Health differs from one to the next, 0.2, 0.4, 0.6 and 0.8, so the bar tells whose
            // figures are shown.
            team->health.push_back(0.2f * float(i + 1));
            team->damage.push_back(0.5f);
            team->fireRate.push_back(0.5f);
            team->accuracy.push_back(0.755f);
        }
        for (auto& b : team->btn) b = &GameObject::Create("Action");
        for (auto& bar : team->bars) bar = &GameObject::Create("Bar").AddComponent<engine::Image>();
        for (auto& text : team->percentage)
            text = &GameObject::Create("Percent").AddComponent<engine::Text>();
        team->femaleNameTM = &GameObject::Create("NameTM").AddComponent<engine::Text>();
        // Companion 1 is owned and chosen; the other three are left without a stored unlock.
        PlayerPrefs::SetInt(keys::Key(keys::isFemaleCompanion_, 1), 1);
        PlayerPrefs::SetInt(keys::isSelectedFemaleCompanion, 1);
    }
    void Open() {
        team->gameObject().SetActive(true);
        Step();
    }
    // The action constants of the screen serve as indices into its buttons.
    bool Showing(int action) const { return team->btn[static_cast<std::size_t>(action)]->activeSelf(); }
    glm::vec3 At(int figure) const {
        return team->females[static_cast<std::size_t>(figure)]->transform().localPosition();
    }
};

}  // namespace

TEST(TeamHandlerScript, OpeningShowsTheChosenCompanionWalkingInAsSelected) {
    Squad s;
    s.Open();
    EXPECT_EQ(s.team->selectedTeamID(), 1);
    EXPECT_TRUE(s.Showing(TeamHandlerScript::kSelected));
    EXPECT_EQ(s.team->femaleNameTM->text, "C1");
    EXPECT_TRUE(s.team->females[1]->activeSelf());
    // After a single frame she is active but still on her way.
    EXPECT_NE(s.At(1), s.team->stagePoint) << "she walks in from the side";
    // Half a second more than the walk takes. The position is then compared exactly, so the walk
    // has to finish on the stage point itself and not just near it.
    s.StepSeconds(s.team->walkSeconds + 0.5);
    EXPECT_EQ(s.At(1), s.team->stagePoint);
    EXPECT_FLOAT_EQ(s.team->bars[0]->fillAmount, 0.4f);
    // Slot 3 is the accuracy, 0.755 in the fixture, and slot 0 above is the health of companion 1.
    EXPECT_EQ(s.team->percentage[3]->text, "75%");
}

TEST(TeamHandlerScript, PickingAnotherSendsTheFirstAwayAndPickingTheSameChangesNothing) {
    Squad s;
    s.Open();
    // Lets the entrance finish, so that any movement after the next click comes from that click.
    s.StepSeconds(3);
    s.team->OnTeamMemberClick(1);
    s.Step();
    EXPECT_EQ(s.At(1), s.team->stagePoint) << "the one shown stays put";
    s.team->OnTeamMemberClick(2);
    // No frame has passed since the click: the button changes at once and does not wait for the
    // walk.
    EXPECT_TRUE(s.Showing(TeamHandlerScript::kBuy));
    s.StepSeconds(3);
    EXPECT_FALSE(s.team->females[1]->activeSelf()) << "walked off and gone";
    EXPECT_EQ(s.At(2), s.team->stagePoint);
}

TEST(TeamHandlerScript, BuyingWithExactlyThePriceLeavesNoCoinsAndUnlocksHer) {
    Squad s;
    // Exactly the price of companion 2, to show that equal is enough and the purse ends at 0.
    PlayerPrefs::SetInt(keys::haveCoins, 3000);
    // Begins the run before anything is bought, so that the amount read later is this purchase
    // alone.
    StoreLedger::BeginRun();
    s.Open();
    s.team->OnTeamMemberClick(2);  // costs 3000
    s.team->btnOnBuyClick();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 0);
    EXPECT_EQ(StoreLedger::SpentThisRun(), 3000) << "a companion is coins spent in the run";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Key(keys::isFemaleCompanion_, 2)), 1);
    // Buying only unlocks her; choosing her remains a step of its own.
    EXPECT_TRUE(s.Showing(TeamHandlerScript::kSelect));
    s.team->OnTeamMemberClick(3);  // 4000, with nothing left
    s.team->btnOnBuyClick();
    // A refused purchase leaves no trace: no unlock, no spending added to the 3000, and the button
    // still offers to buy.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Key(keys::isFemaleCompanion_, 3)), 0);
    EXPECT_EQ(StoreLedger::SpentThisRun(), 3000);
    EXPECT_TRUE(s.Showing(TeamHandlerScript::kBuy));
    s.team->OnTeamMemberClick(2);
    s.team->btnOnSelectClick();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isSelectedFemaleCompanion), 2);
    // Hiding and showing again makes the screen take its choice from the store instead of from
    // what was last clicked.
    s.team->gameObject().SetActive(false);
    s.Open();
    EXPECT_EQ(s.team->selectedTeamID(), 2);
    EXPECT_TRUE(s.Showing(TeamHandlerScript::kSelected)) << "the stored choice, shown as chosen";
}
