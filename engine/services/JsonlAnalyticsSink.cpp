/*
 * Turns analytics calls into JSON objects and passes them to an events file held by shared
 * pointer. The public methods differ in the name and extra fields they give to Write, which puts
 * the sink's name in front.
 */
#include "engine/services/JsonlAnalyticsSink.h"

namespace engine {
namespace {

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached just by a value outside the enum.
    return "unknown";
}

}  // namespace

JsonlAnalyticsSink::JsonlAnalyticsSink(std::string sinkName, std::shared_ptr<AnalyticsEventsFile> file)
    : sink_(std::move(sinkName)), file_(std::move(file)) {}

void JsonlAnalyticsSink::Write(const std::string& name, nlohmann::ordered_json extra) {
    // Without a file, events are dropped silently.
    if (!file_) return;
    nlohmann::ordered_json event = {{"sink", sink_}, {"name", name}};
    // Extra fields follow in order: {"sink": …, "name": …, "kind": "design"}. One with an existing
    // key would replace its value.
    event.update(extra);
    file_->Write(std::move(event));
}

void JsonlAnalyticsSink::DesignEvent(const std::string& name) {
    Write(name, {{"kind", "design"}});
}

void JsonlAnalyticsSink::ProgressionEvent(ProgressionStatus status, const std::string& level) {
    Write("progression", {{"kind", "progression"}, {"status", StatusName(status)}, {"level", level}});
}

void JsonlAnalyticsSink::CustomEvent(const std::string& name) {
    Write(name, {{"kind", "custom"}});
}

void JsonlAnalyticsSink::GameStart() {
    Write("gameStart", {{"kind", "custom"}});
}

}  // namespace engine
