// The game played by itself from a fresh store, as a person would: the splash and its loading
// screen, the consent question, the home screen, the campaign list with its first mission open and the rest
// locked, two missions won one after the other through the complete screen's next button, and a store that
// holds what they paid.
#include <gtest/gtest.h>

#include <regex>

#include "HeadlessGame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/MM_LS.h"

namespace {

using vask::test::HeadlessGame;
using vask::test::TestDataDir;

const storyModeAlt::MM_LS* CampaignList() {
    for (const auto& object : engine::World::Current().objects())
        if (const auto* list = object->GetComponent<storyModeAlt::MM_LS>();
            list && object->activeInHierarchy())
            return list;
    return nullptr;
}

int SummaryField(const std::string& summary, const std::string& name) {
    std::smatch match;
    const std::regex field(" " + name + "=([0-9]+)");
    return std::regex_search(summary, match, field) ? std::stoi(match[1]) : -1;
}

TEST(WholeFlow, FromTheSplashThroughTwoMissionsAndTheirPay) {
    const TestDataDir dir;
    HeadlessGame game(dir, 11);
    content::StartAutoplay();
    engine::SceneManager::LoadScene("Splash");

    // Through the home screen's PLAY and the campaign card to the campaign list.
    // The first run's consent question, the look in on the squad, the settings and the store, and
    // the advertisements closed on the way.
    ASSERT_TRUE(game.StepUntil(60, [] { return CampaignList() != nullptr; })) << "the menu after loading";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR"), 10) << "the autoplay said yes to the consent question";
    const storyModeAlt::MM_LS& list = *CampaignList();
    ASSERT_NE(list.FrontierButton(), nullptr);
    EXPECT_EQ(list.FrontierButton(), list.LevelContainer[0].button.get());
    for (std::size_t m = 1; m < list.LevelContainer.size(); ++m)
        EXPECT_FALSE(list.LevelContainer[m].button->interactable()) << "mission " << m << " is locked";

    // The campaign's frontier ("storymode") moves on with every mission won from its list.
    const auto campaignProgress = [] { return engine::PlayerPrefs::GetInt("storymode"); };
    ASSERT_TRUE(game.StepUntil(600, [&] { return campaignProgress() == 2; })) << content::OutcomeSummary();
    ASSERT_TRUE(game.StepUntil(30, [] {
        return engine::SceneManager::GetActiveScene().name() == "Episode1Yard" &&
               MMDataPersistenceHolderScript::Instance->selectedMission == 2;
    })) << "the third mission follows";

    const std::string summary = content::OutcomeSummary();
    EXPECT_EQ(summary.rfind("missions=3 result=running", 0), 0) << summary;
    const int kills = SummaryField(summary, "kills"), headshots = SummaryField(summary, "headshots");
    // Mission 0 clears its 3 or 4 enemies; mission 1 is won by defusing its bomb, whoever is left.
    EXPECT_GE(kills, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerKills"), kills);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("haveCoins"), kills * 400 + headshots * 600);
    EXPECT_EQ(SummaryField(summary, "coins"), kills * 400 + headshots * 600);
}

}  // namespace
