// The desktop ad network: fill delay and failure rate, the interstitial's close delay, the
// rewarded video's 15 s and its skip, the notifications in their order, the sound held meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/audio/Audio.h"
#include "engine/services/HouseAdNetwork.h"

namespace {

/// Records every notification as one word.
struct Recorder : engine::AdListener {
    // Kept in order of arrival, so comparing the whole list checks both which notifications came
    // and their sequence.
    std::vector<std::string> heard;
    void OnAdLoaded(const std::string&) override { heard.push_back("loaded"); }
    void OnAdFailedToLoad(const std::string&, engine::AdError e, const std::string&) override {
        heard.push_back(std::string("failed:") + engine::AdErrorName(e));
    }
    void OnAdOpening(const std::string&) override { heard.push_back("opening"); }
    void OnAdFailedToShow(const std::string&, engine::AdError e, const std::string&) override {
        heard.push_back(std::string("show-failed:") + engine::AdErrorName(e));
    }
    void OnUserEarnedReward(const std::string&, double, const std::string&) override {
        heard.push_back("reward");
    }
    void OnAdClosed(const std::string&, engine::AdCompletion c) override {
        heard.push_back(std::string("closed:") + engine::AdCompletionName(c));
    }
};

// Feeds time in steps of 0.1 s, as a game loop would. The small tolerance keeps the rounding error
// of the summed steps from adding one poll too many: 0.9 s gives nine polls, not ten.
void Advance(engine::HouseAdNetwork& network, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) network.Poll(0.1f);
}

class HouseAds : public ::testing::Test {
protected:
    // Showing an ad pauses the sound, and the tests read Audio::Current(), so the engine gets its
    // audio kit before a test body runs.
    HouseAds() { test_.engine().AddKit<engine::Audio>(engine::Audio::Create(false)); }
    vask::test::TestEngine test_;
    engine::HouseAdNetwork network_{engine::HouseAdSettings{.fillSeconds = 1}};
    Recorder recorder_;
};

TEST_F(HouseAds, AnInterstitialLoadsAfterItsFillDelayAndClosesOnlyAfterFiveSeconds) {
    network_.Load(engine::AdKind::Interstitial, "inter", &recorder_);
    // Stops at 0.9 s, short of the 1 s fill delay; the next 0.2 s carry it past, to 1.1 s.
    Advance(network_, 0.9f);
    EXPECT_FALSE(network_.IsLoaded("inter"));
    Advance(network_, 0.2f);
    ASSERT_TRUE(network_.IsLoaded("inter"));
    network_.Show("inter", &recorder_);
    EXPECT_TRUE(engine::Audio::Current().paused()) << "the game's sound holds while the ad is up";
    // The same bracketing for the close delay: 4.8 s is too early, and 0.3 s more makes 5.1 s. The
    // refused Close leaves the ad up, so the second call can still succeed.
    Advance(network_, 4.8f);
    EXPECT_FALSE(network_.Close()) << "not before 5 s";
    Advance(network_, 0.3f);
    EXPECT_TRUE(network_.Close());
    EXPECT_FALSE(engine::Audio::Current().paused());
    EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"loaded", "opening", "closed:COMPLETED"}));
    EXPECT_FALSE(network_.IsLoaded("inter")) << "a shown ad is used up";
}

TEST_F(HouseAds, ARewardedVideoGrantsAtFifteenSecondsAndASkipGrantsNothing) {
    // Both rounds use the same network and the same ad name, so the second also shows that a
    // used-up ad can be loaded again. The recorder is cleared to keep the rounds apart.
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        recorder_.heard.clear();
        network_.Load(engine::AdKind::Rewarded, "video", &recorder_);
        Advance(network_, 1.1f);
        network_.Show("video", &recorder_);
        // 15.1 s lies just past the point where the reward is given; 7 s is less than half way, so
        // closing there counts as a skip.
        Advance(network_, watched ? 15.1f : 7);
        // Asserted because the next line dereferences it. The reward is checked while the ad is
        // still up: it comes at 15 s, not on closing.
        ASSERT_TRUE(network_.screen());
        EXPECT_EQ(network_.screen()->rewardGiven, watched);
        EXPECT_TRUE(network_.Close()) << "a video can always be left";
        const std::vector<std::string> full{"loaded", "opening", "reward", "closed:COMPLETED"};
        const std::vector<std::string> skipped{"loaded", "opening", "closed:SKIPPED"};
        EXPECT_EQ(recorder_.heard, watched ? full : skipped);
    }
}

TEST_F(HouseAds, TheFailureRateEndsLoadsWithoutAdAndAnUnloadedShowFails) {
    // A rate of 1 makes each load fail. The failure still arrives only after the fill delay, hence
    // the Advance before Show, and Show then reports its own error instead of opening anything.
    network_.settings().failureRate = 1;
    network_.Load(engine::AdKind::Rewarded, "video", &recorder_);
    Advance(network_, 1.1f);
    network_.Show("video", &recorder_);
    EXPECT_FALSE(network_.IsShowing());
    EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"failed:NO_FILL", "show-failed:NOT_READY"}));
}

TEST_F(HouseAds, ABannerShowsOnceItIsLoadedAndWhereItWasAsked) {
    // Notes only the banner calls; the full-screen ones have to be overridden but play no part
    // here.
    struct View : engine::HouseAdView {
        std::vector<std::string> seen;
        void ShowScreen(const engine::HouseAdScreen&) override {}
        void HideScreen() override {}
        void ShowBanner(engine::AdKind, engine::AdPosition p, int) override {
            seen.push_back(p == engine::AdPosition::Top ? "top" : "bottom");
        }
        void HideBanner(engine::AdKind) override { seen.push_back("hidden"); }
    } view;
    network_.SetView(&view);
    // Asked for before the load has even begun: the network keeps the request and its position,
    // and carries it out when the banner arrives during Advance.
    network_.ShowBanner("banner", engine::AdPosition::Top);
    network_.Load(engine::AdKind::Banner, "banner", &recorder_);
    EXPECT_TRUE(view.seen.empty()) << "nothing to show before it loads";
    Advance(network_, 1.1f);
    // Hidden twice on purpose: the second call must not reach the view, so the list below holds a
    // single "hidden".
    network_.HideBanner("banner");
    network_.HideBanner("banner");
    EXPECT_EQ(view.seen, (std::vector<std::string>{"top", "hidden"}));
}

}  // namespace
