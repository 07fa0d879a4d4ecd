/*
 * Reads a size-limited file into memory and parses depth-limited JSON, giving failures back as
 * values. ReadDataFile rules out a missing path, a non-regular file, an oversized one and a failed
 * read in turn; each of these exits leaves text unset and fills error. ParseJsonBounded sees only
 * text, so its errors do not name the file.
 */
#include "engine/core/DataFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

DataFileText ReadDataFile(const std::string& path, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    const std::string name = fs::path(path).filename().string();
    DataFileText out;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, because a missing path may set ec as well and would then be reported as
    // unreadable.
    if (status.type() == fs::file_type::not_found) {
        out.missing = true;
        out.error = Log::Join(name, ": not found");
        return out;
    }
    if (ec || !fs::is_regular_file(status)) {
        out.error =
            Log::Join(name, fs::is_directory(status) ? ": is a folder, not a file" : ": cannot be read");
        return out;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) {
        out.error =
            ec ? Log::Join(name, ": cannot be read") : Log::Join(name, ": larger than ", maxBytes, " bytes");
        return out;
    }
    // Plain C reads: a read error is a short count here, never an exception from a stream buffer.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::string text(size, '\0');
    // An empty file passes with empty text, as 0 bytes are asked for and read; a file that shrank
    // since its size was taken fails.
    if (!file || std::fread(text.data(), 1, text.size(), file.get()) != text.size()) {
        out.error = Log::Join(name, ": cannot be read");
        return out;
    }
    out.text = std::move(text);
    return out;
}

std::optional<nlohmann::json> ParseJsonBounded(std::string_view text, int maxDepth, std::string& error) {
    bool tooDeep = false;
    const auto limitDepth = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost container opens at depth 0, so with maxDepth 2 [[1]] passes and [[[1]]] is
        // refused.
        if (opens && depth >= maxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), limitDepth, false);
    // Checked first, so a document refused for its depth is not called invalid JSON.
    if (tooDeep) {
        error = Log::Join("nested deeper than ", maxDepth, " levels");
        return std::nullopt;
    }
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

}  // namespace engine
