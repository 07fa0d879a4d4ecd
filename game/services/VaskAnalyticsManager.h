#pragma once
// Turns the game's events into named usage events and sends each to both sinks: the analytics SDK
// (a design event, plus a progression event when a level starts, is completed or is failed) and
// the engine's analytics service (a custom event). It sits on the services object that survives
// scene loads; every caller tests `instance` first. The sinks honour the player's usage-sharing
// switch themselves. While the consent question is on screen the events wait in memory: a yes sends
// them on, a no drops them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/VaskAnalyticsEvent.h"

namespace engine {
class AnalyticsSink;
}

class VaskAnalyticsManager : public engine::Component {
public:
    enum class Status { NO = 0, YES = 1 };

    static VaskAnalyticsManager* instance;

    Status AnalyticsDebugLog = Status::NO;  ///< YES: every event also goes to the debug log
    bool isFromAwake = false;
    std::shared_ptr<engine::AnalyticsSink> analyticsSdk;      ///< design and progression events
    std::shared_ptr<engine::AnalyticsSink> analyticsService;  ///< custom events, the game-start event
    std::string appIdentifier;                                ///< joined to the launch event

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LogEvent(const std::string& EventName);
    void LogEvent(VaskAnalyticsEvent event);
    /// The member's event with n = |number|.
    void LogEvent(VaskAnalyticsEvent event, int number);
    /// The member's event name; for the level members the progression event goes out here.
    std::string getStringFromEventType(VaskAnalyticsEvent event, int number);
    void Assert(bool condition, const std::string& message, const std::string& context);
    void AssertNotNull(const void*, const std::string&, const std::string&) {}
    /// The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    /// The consent question was answered: the events that waited go out (yes) or are dropped (no).
    void OnConsentAnswered(bool accepted);

    static constexpr std::size_t kHeldEvents = 256;  ///< events kept while waiting; older ones go

private:
    /// Send now, or keep it for the answer while the consent question is up.
    void SendOrHold(std::function<void()> send);

    bool hadFocus_ = true;
    std::vector<std::function<void()>> held_;
};
