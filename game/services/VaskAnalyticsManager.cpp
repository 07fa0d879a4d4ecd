/*
 * Turns game events into names and sends them to an analytics SDK and an analytics service,
 * whichever is set. An event given by type is turned into its name, and for level events also into
 * a progression report, before it goes out as text. Sends pass through SendOrHold, which queues
 * them while the consent question is on screen; OnConsentAnswered later sends the queue or drops
 * it. Awake must run first, since LogEvent refuses events until then. Update reports lost and
 * regained window focus as pause and resume.
 */
#include "game/services/VaskAnalyticsManager.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/AnalyticsSink.h"
#include "game/services/VaskAdsManager.h"

VaskAnalyticsManager* VaskAnalyticsManager::instance = nullptr;

namespace {

/// The fixed names; the numbered members are built around n.
const char* FixedName(VaskAnalyticsEvent event) {
    using E = VaskAnalyticsEvent;
    // Null means the event has no fixed name; getStringFromEventType then tries NumberedName, so a
    // new event needs an entry in one of the two.
    switch (event) {
        case E::GameLaunch:
            return "GameLaunch";
        case E::PlayBtn:
            return "play-btn-click";
        case E::SettingsBtn:
            return "settings-btn-click";
        case E::RateUsBtn:
            return "rateus-btn-click";
        case E::RateUsInGame:
            return "rateus-in-game";
        case E::RateUsYes:
            return "rateus-yes";
        case E::RateUsNo:
            return "rateus-no";
        case E::MoreGamesBtn:
            return "moregames-btn-click";
        case E::ExitBtn:
            return "exit-btn-click";
        case E::HelpBtn:
            return "help-ban-click";
        case E::ShopOpen:
            return "shop-open";
        case E::WatchVideoUnlockLvl:
            return "watch-video-UnlcokLVL";
        case E::WatchVideoEarnCoins:
            return "watch-video-EarnCoins";
        case E::OnApplicationPause:
            return "OnApplicationPause";
        case E::OnApplicationResume:
            return "OnApplicationResume";
        case E::OnApplicationQuit:
            return "OnApplicationQuit";
        default:
            return nullptr;
    }
}

/// The two halves of a numbered member's name ("weapon-", "-selected").
std::pair<const char*, const char*> NumberedName(VaskAnalyticsEvent event) {
    using E = VaskAnalyticsEvent;
    switch (event) {
        case E::PlayerPurchased:
            return {"player-", "-purchased"};
        case E::PlayerSelect:
            return {"player-", "-selected"};
        case E::VehiclePurchased:
            return {"vehicle-", "-purchased"};
        case E::VehicleSelect:
            return {"vehicle-", "-selected"};
        case E::WeaponPurchased:
            return {"weapon-", "-purchased"};
        case E::WeaponSelect:
            return {"weapon-", "-selected"};
        case E::ToolPurchased:
            return {"tool-", "-purchased"};
        case E::ToolSelect:
            return {"tool-", "-selected"};
        case E::ItemPurchased:
            return {"item-", "-purchased"};
        case E::ItemSelect:
            return {"item-", "-selected"};
        case E::LevelPlay:
            return {"level-", "-play"};
        case E::LevelFailed:
            return {"level-", "-failed"};
        case E::LevelComplete:
            return {"level-", "-complete"};
        case E::GameModeSelected:
            return {"gamemode-", "-selected"};
        default:
            return {nullptr, nullptr};
    }
}

std::optional<engine::ProgressionStatus> ProgressionOf(VaskAnalyticsEvent event) {
    // Only the three level events count as progression; for the others the empty result means that
    // just the name is sent.
    switch (event) {
        case VaskAnalyticsEvent::LevelPlay:
            return engine::ProgressionStatus::Start;
        case VaskAnalyticsEvent::LevelFailed:
            return engine::ProgressionStatus::Fail;
        case VaskAnalyticsEvent::LevelComplete:
            return engine::ProgressionStatus::Complete;
        default:
            return std::nullopt;
    }
}

/// |number| without overflow: the most negative int counts as the largest one.
long long Magnitude(int number) {
    // Widened first because the absolute value of -2147483648 does not fit a 32-bit int; as a long
    // long it is 2147483648.
    return std::llabs(static_cast<long long>(number));
}

}  // namespace

void VaskAnalyticsManager::Awake() {
    instance = this;
    if (analyticsSdk) analyticsSdk->Initialize();
    // Set after the SDK is initialised, because LogEvent uses this flag to decide whether events
    // may go out.
    isFromAwake = true;
}

void VaskAnalyticsManager::Start() {
    if (analyticsService) {
        analyticsService->SetDebugMode(AnalyticsDebugLog == Status::YES);
        // The session start waits for consent as the events do; the debug mode is no usage data
        // and is set at once.
        SendOrHold([service = analyticsService] { service->GameStart(); });
    }
    LogEvent(std::string(FixedName(VaskAnalyticsEvent::GameLaunch)) + ":" + appIdentifier);
}

void VaskAnalyticsManager::Update() {
    // The window losing the player's attention is the desktop's application pause.
    const engine::Input* input = engine::Engine::Current().GetKit<engine::Input>();
    // Without an input kit the window counts as focused, so no pause is reported. Only a change
    // against hadFocus_ logs an event.
    const bool focus = !input || input->hasFocus();
    if (focus != hadFocus_) OnApplicationPause(!focus);
    hadFocus_ = focus;
}

void VaskAnalyticsManager::OnDestroy() {
    // A replaced manager must neither report the quit nor clear the pointer to its successor.
    if (instance != this) return;
    OnApplicationQuit();  // the surviving manager goes only with the game
    instance = nullptr;
}

void VaskAnalyticsManager::LogEvent(const std::string& EventName) {
    if (!isFromAwake) {
        engine::Log::Error("LOAD SPLASH SCREEN ANALYTICS NOT WORKING...");
        return;
    }
    SendOrHold([this, EventName] {
        if (AnalyticsDebugLog == Status::YES) engine::Log::Info("VaskAnalytics EVENT: " + EventName);
        if (analyticsSdk) analyticsSdk->DesignEvent(EventName);
        if (analyticsService) analyticsService->CustomEvent(EventName);
    });
}

void VaskAnalyticsManager::LogEvent(VaskAnalyticsEvent event) {
    LogEvent(event, 0);
}

// Building the name is left to the queued function, because getStringFromEventType sends the
// progression event while building it.
void VaskAnalyticsManager::LogEvent(VaskAnalyticsEvent event, int number) {
    // The progression event goes out with the name, so the two wait together.
    SendOrHold([this, event, number] { LogEvent(getStringFromEventType(event, number)); });
}

void VaskAnalyticsManager::SendOrHold(std::function<void()> send) {
    const VaskAdsManager* ads = VaskAdsManager::instance;
    if (!ads || !ads->ConsentAsked()) return send();
    // The queue is bounded by kHeldEvents: when it is full, the oldest event is given up for the
    // newest.
    if (held_.size() >= kHeldEvents) held_.erase(held_.begin());
    held_.push_back(std::move(send));
}

void VaskAnalyticsManager::OnConsentAnswered(bool accepted) {
    // Moved into a local list first, since the sends call SendOrHold again and could add to held_
    // while it is being walked.
    std::vector<std::function<void()>> held = std::move(held_);
    held_.clear();
    if (!accepted) return;
    for (const auto& send : held) send();
}

// LevelComplete with -7 reports Complete for "7" to the SDK and returns "level-7-complete".
// Calling this can send an event, so it is not a mere lookup.
std::string VaskAnalyticsManager::getStringFromEventType(VaskAnalyticsEvent event, int number) {
    if (const char* name = FixedName(event)) return name;
    const auto [before, after] = NumberedName(event);
    if (!before) return "unrecognized";
    const std::string n = std::to_string(Magnitude(number));
    if (const auto status = ProgressionOf(event); status && analyticsSdk)
        analyticsSdk->ProgressionEvent(*status, n);
    return before + n + after;
}

void VaskAnalyticsManager::Assert(bool condition, const std::string& message, const std::string& context) {
    if (!condition) engine::Log::Error(message + " " + context);
}

void VaskAnalyticsManager::OnApplicationPause(bool paused) {
    LogEvent(paused ? VaskAnalyticsEvent::OnApplicationPause : VaskAnalyticsEvent::OnApplicationResume);
}

void VaskAnalyticsManager::OnApplicationQuit() {
    LogEvent(VaskAnalyticsEvent::OnApplicationQuit);
}
