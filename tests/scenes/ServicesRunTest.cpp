// The services in whole runs: the usage events of an autoplayed mission in their order, the
// triple-coin video on the complete screen, and a remote configuration served by a local server
// that takes the home screen's banner away and is kept for an offline run.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "EventsFile.h"
#include "LocalHttpServer.h"
#include "StoryMissionRun.h"
#include "content/Scenes.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/services/HttpClient.h"
#include "engine/services/NetworkReachability.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/player/AutoplayMenus.h"
#include "game/services/VaskAdsManager.h"

namespace {

using vask::test::StoryMissionRun;
using vask::test::TestDataDir;

constexpr double kMissionLimit = 240;

/// Step until `done` holds, at most `seconds` of the run's time; true when it held.
std::vector<std::string> Events(const TestDataDir& dir) {
    return vask::test::EventsIn(dir.path());
}

/// Where `event` first comes at or after `from`; the end when it never does.
std::size_t Find(const std::vector<std::string>& events, const std::string& event, std::size_t from = 0) {
    const auto at = std::find(events.begin() + static_cast<long>(from), events.end(), event);
    return static_cast<std::size_t>(at - events.begin());
}

/// The complete screen once it has paid the mission's coins.
MissionCompleteHandlerScript* PaidCompleteScreen() {
    for (const auto& object : engine::World::Current().objects())
        if (auto* screen = object->GetComponent<MissionCompleteHandlerScript>();
            screen && object->activeInHierarchy() && screen->paidOut())
            return screen;
    return nullptr;
}

engine::HouseAdNetwork* ShowingNetwork() {
    for (const auto& network :
         {VaskAdsManager::instance->primaryNetwork, VaskAdsManager::instance->secondaryNetwork})
        if (auto* house = dynamic_cast<engine::HouseAdNetwork*>(network.get()); house && house->IsShowing())
            return house;
    return nullptr;
}

AutoplayMenus& Menus() {
    for (const auto& object : engine::World::Current().objects())
        if (auto* menus = object->GetComponent<AutoplayMenus>()) return *menus;
    throw std::runtime_error("no autoplay");
}

/// Ads that always fill, so the run shows what a player would see with a network that answers.
void AlwaysFill() {
    for (const auto& network :
         {VaskAdsManager::instance->primaryNetwork, VaskAdsManager::instance->secondaryNetwork})
        dynamic_cast<engine::HouseAdNetwork&>(*network).settings().failureRate = 0;
}

TEST(ServicesRun, AnAutoplayedMissionLeavesItsEventsInOrder) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, true);
    const auto result = run.PlayOut(kMissionLimit);
    ASSERT_NE(result, MissionOutcome::Result::Running);
    run.StepSeconds(6);  // the result screen opens
    const bool won = result == MissionOutcome::Result::Won;
    const auto events = Events(dir);
    const std::size_t launch = Find(events, "analytics-sdk GameLaunch:com.vask.strike");
    const std::size_t start = Find(events, "analytics-sdk progression start 0", launch);
    const std::size_t play = Find(events, "analytics-sdk level-0-play", start);
    const std::size_t end =
        Find(events, won ? "analytics-sdk progression complete 0" : "analytics-sdk progression fail 0", play);
    const std::size_t last =
        Find(events, won ? "analytics-sdk level-0-complete" : "analytics-sdk level-0-failed", end);
    EXPECT_LT(last, events.size()) << "launch, start, play, end and its level event in this order";
    EXPECT_LT(Find(events, "engine-analytics level-0-play"), events.size()) << "the second sink hears it too";
}

TEST(ServicesRun, TheTripleCoinVideoWatchedToItsEndPaysThreeTimesTheMissionsCoins) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, true);
    AlwaysFill();
    Menus().takeTripleCoins = true;
    ASSERT_EQ(run.PlayOut(kMissionLimit), MissionOutcome::Result::Won);
    ASSERT_TRUE(run.StepUntil(20, [] { return PaidCompleteScreen() != nullptr; }));
    const int earned = PaidCompleteScreen()->RewardedAmount;
    ASSERT_GT(earned, 0);
    // The autoplay skips the video that comes in place of an interstitial, then takes the offer.
    ASSERT_TRUE(
        run.StepUntil(40, [earned] { return engine::PlayerPrefs::GetInt("haveCoins") == 4 * earned; }))
        << engine::PlayerPrefs::GetInt("haveCoins") << " of " << 4 * earned;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MissionCompletDouble"), 1);
    const std::string summary = content::OutcomeSummary();
    EXPECT_NE(summary.find(" coins=" + std::to_string(4 * earned) + " "), std::string::npos)
        << "the summary counts the bonus the video paid: " << summary;
}

TEST(ServicesRun, TheTripleCoinVideoClosedEarlyPaysNothingMore) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, true);
    AlwaysFill();
    Menus().lookSeconds = 1e6;  // the finger stays off the result screen
    ASSERT_EQ(run.PlayOut(kMissionLimit), MissionOutcome::Result::Won);
    ASSERT_TRUE(run.StepUntil(20, [] { return PaidCompleteScreen() != nullptr; }));
    const int earned = PaidCompleteScreen()->RewardedAmount;
    if (run.StepUntil(3, [] { return ShowingNetwork() != nullptr; })) ShowingNetwork()->Close();
    GP_UIManagerScript::instance->DoubleCashAd();
    ASSERT_TRUE(run.StepUntil(3, [] { return ShowingNetwork() != nullptr; }));
    run.StepSeconds(8);
    ASSERT_TRUE(ShowingNetwork()->Close()) << "skipped half-way";
    run.StepSeconds(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("haveCoins"), earned);
    EXPECT_NE(content::OutcomeSummary().find(" coins=" + std::to_string(earned) + " "), std::string::npos);
}

/// From the splash to the home screen of a player who has answered the consent question, on ad
/// networks that always fill: the home screen's banner is up.
bool HomeBannerShows(vask::test::HeadlessGame& game) {
    engine::PlayerPrefs::SetInt("GDPR", VaskAdsManager::kConsentGiven);
    engine::PlayerPrefs::SetFloat("AdFailureRate", 0);
    engine::SceneManager::LoadScene("Splash");
    if (!game.StepUntil(6, [] { return engine::GameObject::Find("HomePanel") != nullptr; })) return false;
    game.StepSeconds(4);  // the ad start-up and the banner's load
    const engine::GameObject* banner = engine::GameObject::Find("HouseAdBanner");
    return banner && banner->activeInHierarchy();
}

TEST(ServicesRun, ARemoteSwitchFromALocalServerHoldsInTheRunAndOfflineInTheNext) {
    if (!engine::HttpAvailable()) GTEST_SKIP() << "this build has no HTTP client (libcurl was missing)";
    vask::test::LocalHttpServer server;
    ASSERT_TRUE(server.running());
    {
        const TestDataDir plain;
        vask::test::HeadlessGame game(plain, 1);
        EXPECT_TRUE(HomeBannerShows(game)) << "without the switch the home screen has its banner";
    }
    const TestDataDir dir;
    {
        vask::test::HeadlessGame game(dir, 1);
        engine::PlayerPrefs::SetString("RemoteConfigURL", server.url("/config.json"));
        EXPECT_FALSE(HomeBannerShows(game)) << "\"allAds_off\" from the server takes it away";
        ASSERT_TRUE(VaskAdsManager::instance && VaskAdsManager::instance->allAds_off);
        EXPECT_EQ(VaskAdsManager::instance->showRewardedAfter, 3);
    }
    engine::Network::SetOffline(true);
    {
        engine::LogCapture log;
        vask::test::HeadlessGame game(dir, 1);
        engine::SceneManager::LoadScene("Splash");
        game.Step();
        ASSERT_TRUE(VaskAdsManager::instance);
        EXPECT_TRUE(VaskAdsManager::instance->allAds_off) << "the cached copy keeps the switch";
        EXPECT_FALSE(VaskAdsManager::instance->AdsAvailable);
        EXPECT_TRUE(log.Contains("Remote configuration: the cached copy (offline)"));
    }
    engine::Network::SetOffline(false);
}

}  // namespace
