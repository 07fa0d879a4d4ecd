/*
 * Appends usage events to a file as lines of JSON. Write first asks whether sharing is allowed,
 * then builds the whole line, lets RotateIfFull move a full file aside, and only then opens the
 * path, so the line lands in the fresh file. The file is opened and closed for each event.
 */
#include "engine/services/AnalyticsEventsFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// "2026-12-25T00:12:03.123Z"
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

AnalyticsEventsFile::AnalyticsEventsFile(std::string dataDir, std::function<bool()> sharingAllowed)
    : path_((std::filesystem::path(dataDir) / kFileName).string()),
      sharingAllowed_(std::move(sharingAllowed)) {}

void AnalyticsEventsFile::Write(nlohmann::ordered_json event) {
    if (sharingAllowed_ && !sharingAllowed_()) return;
    nlohmann::ordered_json line = {{"time", UtcNow()}};
    // The time goes in first and so leads the line. The event must be a JSON object, as update
    // throws on other types.
    line.update(event);
    // Invalid UTF-8 is replaced in the output; the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    RotateIfFull(text.size());
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << text;
    if (!out) Log::Error("Could not write the usage event to " + path_);
}

void AnalyticsEventsFile::RotateIfFull(std::size_t adding) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(path_, failed);
    // A file that does not exist yet also ends here, through the error code. With 1048000 bytes on
    // disk, adding 500 stays within 1048576, while adding 600 rotates first.
    if (failed || size + adding <= kRotateBytes) return;
    std::filesystem::rename(path_, path_ + ".1", failed);  // replaces the older file
    if (failed) Log::Error("Could not rotate " + path_ + ": " + failed.message());
}

}  // namespace engine
