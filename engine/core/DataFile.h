#pragma once
// Every data file the game reads from outside (settings, weapon tables, sound manifests) comes in
// through here: a regular file, no larger than its reader allows, checked before a byte is read,
// and JSON nested no deeper than its reader allows, checked as containers open. A failure is one
// line naming the file; nothing throws past these functions.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct DataFileText {
    std::optional<std::string> text;  ///< the whole file, when it could be read
    bool missing = false;             ///< nothing at the path (callers may fall back to defaults)
    std::string error;                ///< "<file name>: <what is wrong>" when there is no text
};

/// The whole file at `path`, if it is a readable regular file of at most `maxBytes` bytes.
DataFileText ReadDataFile(const std::string& path, std::size_t maxBytes);

/// Read the file at `path` and hand its text and file name to `parse`, which makes the Result (a
/// type with an `error` string); a file that cannot be read gives a Result carrying only its error.
template <class Result, class Parse>
Result LoadDataFile(const std::string& path, std::size_t maxBytes, Parse&& parse) {
    DataFileText file = ReadDataFile(path, maxBytes);
    if (!file.text) {
        Result failed;
        failed.error = std::move(file.error);
        return failed;
    }
    return parse(std::string_view(*file.text), std::filesystem::path(path).filename().string());
}

/// The JSON document in `text`, refusing objects and arrays nested deeper than `maxDepth` before
/// they are built. On failure: nullopt and `error` says why (never quoting the text at length).
std::optional<nlohmann::json> ParseJsonBounded(std::string_view text, int maxDepth, std::string& error);

}  // namespace engine
