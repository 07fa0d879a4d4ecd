// The simulated player from the splash spends its coins as a player would: with savings that one
// mission's pay tops up to a better gun's price, it goes through the store's buttons, buys the gun
// and holds it, and the store's balance is the savings plus what the summary says was earned, less
// what was spent.
#include <gtest/gtest.h>

#include <regex>

#include "HeadlessGame.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/persistence/PrefKeys.h"

namespace {

using vask::test::HeadlessGame;
using vask::test::TestDataDir;

int Field(const std::string& summary, const std::string& name) {
    std::smatch match;
    const std::regex field(" " + name + "=(-?[0-9]+)");
    return std::regex_search(summary, match, field) ? std::stoi(match[1]) : 0;
}

TEST(StoreAutoplay, ItBuysABetterGunAndTheBalanceIsWhatItEarnedLessWhatItSpent) {
    constexpr int kSavings = 12000;
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    PlayerPrefsManager::WriteFirstRunValues();
    engine::PlayerPrefs::SetInt(keys::haveCoins, kSavings);
    engine::SceneManager::LoadScene("Splash");
    content::StartAutoplay();
    game.StepSeconds(240);
    const std::string summary = content::OutcomeSummary();
    const int spent = Field(summary, "spent");
    EXPECT_GT(spent, 0) << summary;
    EXPECT_GE(Field(summary, "weapons"), 4) << summary;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::haveCoins),
              kSavings + Field(summary, "coins") + Field(summary, "tdm_coins") - spent)
        << summary;
    EXPECT_NE(engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID), 0) << "it holds what it bought";
}

}  // namespace
