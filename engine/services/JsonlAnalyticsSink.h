#pragma once
// A desktop analytics sink: every event becomes one line of the events file, marked with the sink's
// name, and progression events carry their status ("start", "complete", "fail") and level.
#include <memory>
#include <string>

#include "engine/services/AnalyticsEventsFile.h"
#include "engine/services/AnalyticsSink.h"

namespace engine {

class JsonlAnalyticsSink : public AnalyticsSink {
public:
    JsonlAnalyticsSink(std::string sinkName, std::shared_ptr<AnalyticsEventsFile> file);

    void DesignEvent(const std::string& name) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& level) override;
    void CustomEvent(const std::string& name) override;
    void GameStart() override;

private:
    void Write(const std::string& name, nlohmann::ordered_json extra = nlohmann::ordered_json::object());

    std::string sink_;
    std::shared_ptr<AnalyticsEventsFile> file_;
};

}  // namespace engine
