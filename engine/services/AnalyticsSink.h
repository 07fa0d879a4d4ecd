#pragma once
// Where usage events go. The game sends each event to two sinks (an analytics SDK's design and
// progression events, the engine service's custom events); a phone build puts the SDKs behind this,
// the desktop build writes the events into a file in the data directory.
#include <string>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Initialize() {}
    /// A named event ("level-3-play", "GameLaunch:…").
    virtual void DesignEvent(const std::string& name) = 0;
    /// A level starts, is completed or is failed; `level` is the first progression level.
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& level) = 0;
    virtual void CustomEvent(const std::string& name) { DesignEvent(name); }
    /// The standard event of a game's start.
    virtual void GameStart() {}
    virtual void SetDebugMode(bool) {}
};

}  // namespace engine
