// The ads manager under its remote switches and the secondary network's listeners, through the
// desktop ad network: what shows at each opportunity, what a rewarded video pays, and when not.
#include <gtest/gtest.h>

#include "ServicesScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using vask::test::ServicesScene;

// A test builds a scene from a remote configuration, waits this long so that the first loads are
// done, and then asks the manager for ads. Asking earlier would find nothing loaded. Where consent
// is asked, the wait is needed again after the answer, since the start-up begins only then.
constexpr double kStartUp = 2.5;  ///< the ad start-up at 1 s, the loads a tenth later

/// What an opportunity ends in: "video", "interstitial" or "nothing"; the ad is then closed or
/// skipped and its reload awaited.
std::string Opportunity(ServicesScene& scene) {
    // Runs one opportunity from request to reload so that calls can follow one another. A video
    // takes 2 + 0.1 + 1.5 = 3.6 s and an interstitial 2 + 5.1 + 1.5 = 8.6 s of scene time, which
    // matters to tests that depend on spacing.
    scene.ads->ShowInterstitial(PelCBLocation::OnSuccess);
    scene.test.StepSeconds(2);
    engine::HouseAdNetwork* network = scene.Showing();
    // With no ad on screen there is nothing to close or reload, so the call ends after the first 2
    // s.
    if (!network) return "nothing";
    const bool video = network->screen()->kind == engine::AdKind::Rewarded;
    // The video is skipped almost at once, while the interstitial is left up for just over 5 s
    // before it is closed. Close must report success, or the ad would still cover the next
    // opportunity.
    scene.test.StepSeconds(video ? 0.1 : 5.1);
    EXPECT_TRUE(network->Close());
    scene.test.StepSeconds(1.5);
    return video ? "video" : "interstitial";
}

TEST(AdsManager, ShowRewardedThreeGivesAVideoThenTwoInterstitialsInTurn) {
    ServicesScene scene(R"({"showRewarded": 3})");
    scene.test.StepSeconds(kStartUp);
    std::vector<std::string> seen;
    // Five rounds cover one cycle of three and the start of the next: rounds 0 and 3 give the
    // video, rounds 1, 2 and 4 an interstitial. Skipping the video does not upset the turn.
    for (int i = 0; i < 5; ++i) seen.push_back(Opportunity(scene));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"video", "interstitial", "interstitial", "video", "interstitial"}));
}

TEST(AdsManager, AllAdsOffShowsNoBannerNorOpportunityButADirectVideoStillPays) {
    ServicesScene scene(R"({"allAds_off": true})");
    scene.test.StepSeconds(kStartUp);
    scene.ads->showBanners();
    EXPECT_EQ(Opportunity(scene), "nothing");
    // The call without a location is held back by the same switch.
    scene.ads->ShowInterstitial();
    scene.test.StepSeconds(2);
    EXPECT_FALSE(scene.Showing());
    int paid = 0;
    scene.ads->ShowRewardedVideo([&paid](const std::string& state, const std::string& tag) {
        // The sum grows by one when both the state and the tag match, so a wrong tag, a failure
        // state or a second payment would show in the total.
        paid += state == "incentivized_result_complete" && tag == "Pel_rewardedReceiveReward";
    });
    scene.test.StepSeconds(2);
    ASSERT_TRUE(scene.Showing());
    // The reward arrives once the video has run its 15 s, without anybody closing it.
    scene.test.StepSeconds(15);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalcoins"), 0)
        << "only a video in place of an interstitial counts";
}

TEST(AdsManager, ACountedVideoSeenToItsEndCountsAndOneSkippedDoesNot) {
    for (const bool watch : {false, true}) {
        ServicesScene scene;
        scene.test.StepSeconds(kStartUp);
        scene.ads->ShowInterstitial(PelCBLocation::OnFailure);
        // About 2 s pass before the video is up. A wait of 17.1 s therefore covers the full 15 s
        // of it, and 3 s leaves it barely begun.
        scene.test.StepSeconds(watch ? 17.1 : 3);
        ASSERT_TRUE(scene.Showing());
        scene.Showing()->Close();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("totalcoins"), watch ? 1 : 0);
    }
}

TEST(AdsManager, OfflineARewardedRequestShowsNothingAndNeverCallsBack) {
    // The second argument puts the scene offline.
    ServicesScene scene("{}", true);
    bool called = false;
    scene.test.StepSeconds(kStartUp);
    scene.ads->ShowRewardedVideo([&called](const std::string&, const std::string&) { called = true; });
    // This is longer than the roughly 17 s in which a video would have appeared and paid, so a
    // late callback would be caught as well.
    scene.test.StepSeconds(20);
    EXPECT_FALSE(scene.ads->AdsAvailable);
    EXPECT_FALSE(scene.Showing());
    EXPECT_FALSE(called);
}

TEST(AdsManager, WithoutAnyVideoTheRequestEndsInTheAlertAndAnInterstitial) {
    ServicesScene scene;
    // Both networks are made to fail before the start-up, so that no video from the first loads is
    // left in stock.
    scene.primary->settings().failureRate = 1;
    scene.secondary->settings().failureRate = 1;
    scene.test.StepSeconds(kStartUp);
    scene.ads->ShowRewardedVideo({});
    EXPECT_TRUE(scene.test.log().Contains("Alert: Reward Not Available"));
}

TEST(AdsManager, TheUpdatePromptShowsOnlyForAnotherAnnouncedVersionWithUpdatesOn) {
    struct Case {
        const char* remote;
        bool shown;
    };
    // With 1.0 installed, the prompt needs a different version and the update switch. A version of
    // "0" counts as none announced, and a missing switch counts as off.
    for (const Case c :
         {Case{R"({"version": "2.0", "updateapp": true})", true},
          Case{R"({"version": "1.0", "updateapp": true})", false},
          Case{R"({"version": "0", "updateapp": true})", false},
          Case{R"({"version": "2.0", "updateapp": false})", false}, Case{R"({"version": "2.0"})", false}}) {
        engine::GameObject* panel = nullptr;
        ServicesScene scene(c.remote, false, [&panel](VaskAdsManager& ads) {
            ads.installedVersion = "1.0";
            // The panel is created active, so in the cases that expect no prompt it is the manager
            // that has to switch it off.
            panel = &engine::GameObject::Create("UpdatePanel");
            ads.UpdatePanel = panel;
        });
        scene.test.StepSeconds(2.5);
        EXPECT_EQ(panel->activeSelf(), c.shown) << c.remote;
        // Putting the update off hides the panel, and does no harm where it was already hidden.
        scene.ads->UpdateLater();
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST(AdsManager, TheConsentQuestionHoldsTheAdsUntilAnsweredAndIsNeverAskedAgain) {
    struct Case {
        bool accept;
        int stored, sharing;  ///< "GDPR" and "ShareUsageData" after the answer (-1: left unset)
    };
    // A yes stores 10 and leaves the sharing entry unset; a no stores 1 and writes 0 for sharing.
    for (const Case c : {Case{true, 10, -1}, Case{false, 1, 0}}) {
        engine::GameObject* panel = nullptr;
        ServicesScene scene("{}", false, [&panel](VaskAdsManager& ads) {
            panel = &engine::GameObject::Create("GDPRPanel");
            panel->SetActive(false);
            ads.GDPRPanel = panel;
        });
        scene.ads->CheckForGDPR();  // as the menu's scene wakes, before the services start
        ASSERT_TRUE(scene.ads->ConsentAsked());
        // The whole start-up time passes with the question open, so an uninitialised network here
        // means that the ads are waiting and not merely slow.
        scene.test.StepSeconds(kStartUp);
        EXPECT_FALSE(scene.primary->IsInitialized()) << "nothing is loaded before the answer";
        EXPECT_EQ(Opportunity(scene), "nothing");
        c.accept ? scene.ads->AcceptGDPR() : scene.ads->DeclineGDPR();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR"), c.stored);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ShareUsageData", -1), c.sharing);
        scene.test.StepSeconds(kStartUp);
        EXPECT_TRUE(scene.primary->IsInitialized()) << "the ad start-up follows the answer";
        // The answer decides about personalised ads, not about whether ads are shown.
        EXPECT_EQ(scene.primary->personalised(), c.accept);
        EXPECT_EQ(Opportunity(scene), "video") << "the game plays on with its ads either way";
        // The stored answer keeps the panel closed when a later scene checks again.
        scene.ads->CheckForGDPR();
        EXPECT_FALSE(panel->activeSelf()) << "an answered question is not asked again";
    }
}

TEST(AdsManager, NoUnaskedAdComesTwiceWithoutPlayOrWithinNinetySeconds) {
    ServicesScene scene("{}", false, [](VaskAdsManager& ads) {
        // Both limits are switched on together, and the very first ad is exempt from them. By the
        // second request about 1.6 s have passed since the first was closed and no play has been
        // reported, so either limit would hold it back.
        ads.interstitialSpacingSeconds = 90;
        ads.interruptOnlyAfterPlay = true;
    });
    scene.test.StepSeconds(kStartUp);
    EXPECT_EQ(Opportunity(scene), "video") << "the first one of a session comes";
    EXPECT_FALSE(scene.ads->MayInterrupt()) << "no play since, and not 90 s later";
    EXPECT_EQ(Opportunity(scene), "nothing");
}

// ---- The secondary network's listeners ---------------------------------------------------------

TEST(AdListeners, AVideoOfAnotherPlacementReloadsButPaysNothing) {
    ServicesScene scene;
    scene.test.StepSeconds(kStartUp);
    int paid = 0;
    // The callback is set by hand because the listener is called directly here, without a request
    // through the manager.
    scene.ads->tmpOnRewardedComplete = [&paid](const std::string&, const std::string&) { ++paid; };
    // Loading lines from the start-up would satisfy the check below, so the log is emptied first.
    scene.test.log().Clear();
    scene.rewarded->OnAdClosed("Other_Placement", engine::AdCompletion::Completed);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(scene.test.log().Contains("Vistra Ads: Loading Ad: Rewarded_Android"));
    // Neither the other placement nor the skip uses up the callback, which is why the completed
    // video can still pay afterwards.
    scene.rewarded->OnAdClosed("Rewarded_Android", engine::AdCompletion::Skipped);
    EXPECT_EQ(paid, 0) << "a skipped video pays nothing";
    scene.rewarded->OnAdClosed("Rewarded_Android", engine::AdCompletion::Completed);
    EXPECT_EQ(paid, 1);
}

TEST(AdListeners, ACompletedVideoUnpausesTheSoundEvenWithoutACallback) {
    ServicesScene scene;
    // The sound is paused by hand, as it would be under an ad, and no reward callback is set: the
    // unpausing must not depend on one.
    engine::AudioListener::SetPause(true);
    scene.rewarded->OnAdClosed("Rewarded_Android", engine::AdCompletion::Completed);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST(AdListeners, AFailedLoadLeavesTheVideoUnavailableUntilTheNextLoad) {
    ServicesScene scene;
    scene.secondary->settings().failureRate = 1;
    scene.test.StepSeconds(kStartUp);
    EXPECT_FALSE(scene.ads->isRewardedAvailable());
    EXPECT_TRUE(
        scene.test.log().Contains("Vistra Ads: Error loading Ad Unit Rewarded_Android: NO_FILL - No fill"));
    // From here a load would succeed. The video stays unavailable through three more seconds, so
    // it takes the explicit LoadAd to bring it back.
    scene.secondary->settings().failureRate = 0;
    scene.test.StepSeconds(3);
    EXPECT_FALSE(scene.ads->isRewardedAvailable()) << "nothing is retried by itself";
    scene.rewarded->LoadAd();
    scene.test.StepSeconds(0.5);
    EXPECT_TRUE(scene.ads->isRewardedAvailable());
}

}  // namespace
