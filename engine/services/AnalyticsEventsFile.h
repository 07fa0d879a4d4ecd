#pragma once
// The events file of the desktop analytics sinks: one JSON object per line in `events.jsonl` of the
// data directory, rotated at 1 MiB into `events.jsonl.1` (one old file is kept). Nothing is written
// while the player has switched usage sharing off.
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class AnalyticsEventsFile {
public:
    static constexpr std::size_t kRotateBytes = 1024 * 1024;
    static constexpr const char* kFileName = "events.jsonl";

    /// `sharingAllowed` is asked before every line.
    AnalyticsEventsFile(std::string dataDir, std::function<bool()> sharingAllowed);

    /// Append one event; its "time" is added here (UTC, milliseconds).
    void Write(nlohmann::ordered_json event);
    const std::string& path() const { return path_; }

private:
    void RotateIfFull(std::size_t adding);

    std::string path_;
    std::function<bool()> sharingAllowed_;
};

}  // namespace engine
