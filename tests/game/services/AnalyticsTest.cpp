// The analytics manager's event names, the progression events of the level members, the debug log
// switch, a manager that never woke; and the native alert, rate-us and flag-driven hiding.
#include <gtest/gtest.h>

#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AnalyticsSink.h"
#include "game/services/GenericCheckVorlaStatus.h"
#include "game/services/PelNativeAlert.h"
#include "game/services/VaskAdsManager.h"
#include "game/services/VaskAnalyticsManager.h"

namespace {

// Writes what it receives into one list of strings, prefixed with the kind of call, so that a test
// can compare kind, name and order in a single check. The fixture uses two of these, one for each
// sink of the manager, to tell apart what goes where.
struct RecordingSink : engine::AnalyticsSink {
    std::vector<std::string> events;
    void DesignEvent(const std::string& name) override { events.push_back("design " + name); }
    void ProgressionEvent(engine::ProgressionStatus status, const std::string& level) override {
        // The status serves as the index, so the names must follow the order of the enum: 0 start,
        // 1 complete, 2 fail.
        static const char* names[] = {"start", "complete", "fail"};
        events.push_back(std::string("progression ") + names[static_cast<int>(status)] + " " + level);
    }
    void CustomEvent(const std::string& name) override { events.push_back("custom " + name); }
};

// Supplies managers whose output lands in two recording sinks. The sinks belong to the fixture and
// are shared by the managers a test creates, so a test clears them before the step it wants to
// look at.
class Analytics : public ::testing::Test {
protected:
    /// A manager with both sinks; `wake` false leaves it never woken.
    VaskAnalyticsManager& Manager(bool wake = true) {
        auto& object = engine::GameObject::Create("Services");
        // Adding a component to an active object would wake it at once. The object is therefore
        // off until both sinks are set, and stays off when a test wants a manager that never woke.
        object.SetActive(false);
        auto& manager = object.AddComponent<VaskAnalyticsManager>();
        manager.analyticsSdk = sdk_;
        manager.analyticsService = service_;
        if (wake) object.SetActive(true);
        return manager;
    }
    vask::test::StoreEngine test_;
    // Sink and manager share ownership, so the test can still read the events whatever happens to
    // the manager.
    std::shared_ptr<RecordingSink> sdk_ = std::make_shared<RecordingSink>();
    std::shared_ptr<RecordingSink> service_ = std::make_shared<RecordingSink>();
};

TEST_F(Analytics, EveryMemberHasItsEventName) {
    using E = VaskAnalyticsEvent;
    // The table is checked with the number 7, which appears in the names that carry a number and
    // is ignored by the rest. The strings are compared letter for letter, as they are sent.
    const std::pair<E, const char*> names[] = {
        {E::GameLaunch, "GameLaunch"},
        {E::PlayBtn, "play-btn-click"},
        {E::SettingsBtn, "settings-btn-click"},
        {E::RateUsBtn, "rateus-btn-click"},
        {E::RateUsInGame, "rateus-in-game"},
        {E::RateUsYes, "rateus-yes"},
        {E::RateUsNo, "rateus-no"},
        {E::MoreGamesBtn, "moregames-btn-click"},
        {E::ExitBtn, "exit-btn-click"},
        {E::HelpBtn, "help-ban-click"},
        {E::ShopOpen, "shop-open"},
        {E::WatchVideoUnlockLvl, "watch-video-UnlcokLVL"},
        {E::WatchVideoEarnCoins, "watch-video-EarnCoins"},
        {E::PlayerPurchased, "player-7-purchased"},
        {E::PlayerSelect, "player-7-selected"},
        {E::VehiclePurchased, "vehicle-7-purchased"},
        {E::VehicleSelect, "vehicle-7-selected"},
        {E::WeaponPurchased, "weapon-7-purchased"},
        {E::WeaponSelect, "weapon-7-selected"},
        {E::ToolPurchased, "tool-7-purchased"},
        {E::ToolSelect, "tool-7-selected"},
        {E::ItemPurchased, "item-7-purchased"},
        {E::ItemSelect, "item-7-selected"},
        {E::LevelPlay, "level-7-play"},
        {E::LevelFailed, "level-7-failed"},
        {E::LevelComplete, "level-7-complete"},
        {E::GameModeSelected, "gamemode-7-selected"},
        {E::OnApplicationPause, "OnApplicationPause"},
        {E::OnApplicationResume, "OnApplicationResume"},
        {E::OnApplicationQuit, "OnApplicationQuit"},
        {static_cast<E>(23), "unrecognized"},
        {static_cast<E>(31), "unrecognized"},
    };
    VaskAnalyticsManager& manager = Manager();
    // The numeric value is printed on failure because the enum has no text form of its own; the
    // cast values 23 and 31 stand for numbers without a member.
    for (const auto& [event, name] : names)
        EXPECT_EQ(manager.getStringFromEventType(event, 7), name) << static_cast<int>(event);
    // Zero is a number like the others and is not dropped from the name.
    EXPECT_EQ(manager.getStringFromEventType(E::WeaponSelect, 0), "weapon-0-selected");
}

TEST_F(Analytics, ALevelEventSendsItsProgressionFirstWithTheNumberMadePositive) {
    VaskAnalyticsManager& manager = Manager();
    // Waking the manager may already have sent something, so both lists start empty for the
    // comparison.
    sdk_->events.clear();
    service_->events.clear();
    // The sign is removed before either name is built: -3 becomes 3 in the progression and in the
    // design event alike. The progression goes to the SDK sink alone, and the service receives
    // just the custom event.
    manager.LogEvent(VaskAnalyticsEvent::LevelFailed, -3);
    EXPECT_EQ(sdk_->events, (std::vector<std::string>{"progression fail 3", "design level-3-failed"}));
    EXPECT_EQ(service_->events, (std::vector<std::string>{"custom level-3-failed"}));
}

TEST_F(Analytics, TheDebugSwitchOnlyDecidesTheLocalLog) {
    for (const auto status : {VaskAnalyticsManager::Status::NO, VaskAnalyticsManager::Status::YES}) {
        VaskAnalyticsManager& manager = Manager();
        manager.AnalyticsDebugLog = status;
        test_.log().Clear();
        // The sink outlives the first pass, so without this the second pass would see two events.
        sdk_->events.clear();
        manager.LogEvent("shop-open");
        EXPECT_EQ(test_.log().Contains("VaskAnalytics EVENT: shop-open"),
                  status == VaskAnalyticsManager::Status::YES);
        // The event is sent in both passes; the switch changes nothing but the log line.
        EXPECT_EQ(sdk_->events, (std::vector<std::string>{"design shop-open"}));
    }
}

TEST_F(Analytics, TheStartSendsGameLaunchWithTheAppIdentifier) {
    VaskAnalyticsManager& manager = Manager();
    // The identifier is set after waking but before the first frame, and it still appears in the
    // launch event, because that event is sent at the start and not on waking.
    manager.appIdentifier = "com.vask.strike";
    test_.Step();
    EXPECT_EQ(service_->events.back(), "custom GameLaunch:com.vask.strike");
}

TEST_F(Analytics, AManagerThatNeverWokeSendsOnlyTheProgression) {
    VaskAnalyticsManager& manager = Manager(false);
    // The progression is sent before the check for a woken manager. The named event comes after
    // that check, so it ends in the error line and reaches neither sink.
    manager.LogEvent(VaskAnalyticsEvent::LevelPlay, 4);
    EXPECT_EQ(sdk_->events, (std::vector<std::string>{"progression start 4"}));
    EXPECT_TRUE(service_->events.empty());
    EXPECT_TRUE(test_.log().ContainsError("LOAD SPLASH SCREEN ANALYTICS NOT WORKING..."));
}

TEST_F(Analytics, WhileTheConsentQuestionIsUpTheEventsWaitAndAYesSendsThemInOrderANoDropsThem) {
    for (const bool accept : {true, false}) {
        // The first pass leaves an answer behind; setting 0 makes the question open again for the
        // second.
        engine::PlayerPrefs::SetInt("GDPR", 0);
        auto& services = engine::GameObject::Create("Ads");
        // The panel has to be in place when the ads manager wakes, so its object is off while it
        // is being set up.
        services.SetActive(false);
        auto& ads = services.AddComponent<VaskAdsManager>();
        ads.GDPRPanel = &engine::GameObject::Create("GDPRPanel");
        ads.GDPRPanel->SetActive(false);
        services.SetActive(true);
        // The question must be up before the events are logged, since an open question is what
        // makes them wait.
        ads.CheckForGDPR();
        VaskAnalyticsManager& manager = Manager();
        sdk_->events.clear();
        service_->events.clear();
        // These two calls make three entries for the SDK: a level event counts as a progression
        // and a design event, the plain name as a design event.
        manager.LogEvent(VaskAnalyticsEvent::LevelPlay, 2);
        manager.LogEvent("shop-open");
        EXPECT_TRUE(sdk_->events.empty() && service_->events.empty()) << "nothing before the answer";
        // The answer itself releases or drops the waiting events; no frame is stepped before the
        // check.
        accept ? ads.AcceptGDPR() : ads.DeclineGDPR();
        const auto held = accept ? std::vector<std::string>{"progression start 2", "design level-2-play",
                                                            "design shop-open"}
                                 : std::vector<std::string>{};
        EXPECT_EQ(sdk_->events, held) << (accept ? "yes" : "no");
        // After a no the earlier events are gone, but new ones are sent without waiting.
        manager.LogEvent("rateus-yes");
        EXPECT_EQ(service_->events.back(), "custom rateus-yes") << "after the answer events go straight on";
    }
}

// ---- Native popups and flag-driven hiding ------------------------------------------------------

TEST(NativePopups, AnEmptyMessageStillReachesTheDialog) {
    vask::test::TestEngine test;
    PelNativePopup::PelNativeAlert::showAlertBox("");
    EXPECT_TRUE(test.log().Contains("Alert: ")) << "headless, the dialog is one log line";
}

TEST(FlagDrivenHiding, ASetFlagHidesTheObjectsAndAnAbsentOneTouchesNothing) {
    vask::test::StoreEngine test;
    auto& shown = engine::GameObject::Create("Shown");
    auto& hiddenEarlier = engine::GameObject::Create("HiddenEarlier");
    hiddenEarlier.SetActive(false);
    auto& holder = engine::GameObject::Create("Holder");
    // The check runs when its object becomes active, so the tag and the list are filled in while
    // it is off.
    holder.SetActive(false);
    auto& check = holder.AddComponent<GenericCheckVorlaStatus>();
    check.tag = "NoAds";
    // The list mixes a visible object, one that is already hidden and an empty slot, which the
    // hiding has to pass over.
    check.objToDisable = {&shown, &hiddenEarlier, nullptr};
    holder.SetActive(true);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hiddenEarlier.activeSelf()) << "an absent flag brings nothing back";
    // Switching the holder off and on again runs the check a second time, now with the flag
    // stored.
    holder.SetActive(false);
    // A value of 2 shows that the flag need not be exactly 1 to count as set.
    engine::PlayerPrefs::SetInt("NoAds", 2);
    holder.SetActive(true);
    EXPECT_FALSE(shown.activeSelf());
}

}  // namespace
