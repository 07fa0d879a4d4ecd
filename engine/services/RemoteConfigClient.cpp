/*
 * Settles the remote configuration from three layers: the fetched answer or else the cached copy,
 * with the tester's file on top. FetchAsync starts an HttpRequest, Poll notices its end, and
 * Settle picks the source, replaces values_ and logs the origin. Every layer passes through Check,
 * so the getters read values_ knowing that its keys and kinds fit the schema. The callback runs
 * after Settle, so it sees the new values.
 */
#include "engine/services/RemoteConfigClient.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 4;             ///< object → list → entry → text
constexpr std::size_t kMaxText = 2048;   ///< the longest text (links included)
constexpr std::size_t kMaxEntries = 16;  ///< the longest list
constexpr std::size_t kMaxEntryFields = 8;

std::filesystem::path InDataDir(const std::string& dataDir, const char* name) {
    return std::filesystem::path(dataDir) / name;
}

bool IsShortText(const nlohmann::json& value) {
    return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxText;
}

// GetEntries relies on this check: it reads each field as a string without testing it again. An
// empty list passes.
bool IsEntryList(const nlohmann::json& value) {
    if (!value.is_array() || value.size() > kMaxEntries) return false;
    for (const nlohmann::json& entry : value) {
        if (!entry.is_object() || entry.size() > kMaxEntryFields) return false;
        for (const auto& [name, text] : entry.items())
            if (name.size() > 64 || !IsShortText(text)) return false;
    }
    return true;
}

/// Empty when `value` has the kind the game reads under its key, else what was expected.
std::string Mismatch(const nlohmann::json& value, RemoteValueKind kind) {
    switch (kind) {
        case RemoteValueKind::Bool:
            return value.is_boolean() ? "" : "expected true or false";
        // The type is tested first, so 3.0, which the parser stores as a float, is refused.
        // 3000000000 is a whole number but exceeds 2147483647, so it is refused as well.
        case RemoteValueKind::Int: {
            const bool fits = value.is_number_integer() &&
                              value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            return fits ? "" : "expected a whole number";
        }
        case RemoteValueKind::Text:
            return IsShortText(value) ? "" : "expected a text of at most 2048 bytes";
        case RemoteValueKind::Entries:
            return IsEntryList(value) ? "" : "expected a list of at most 16 entries of short texts";
    }
    // Not empty, so a kind outside the enum counts as a mismatch.
    return "unknown kind";
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(RemoteConfigSettings settings) : settings_(std::move(settings)) {}

RemoteConfigClient::~RemoteConfigClient() = default;

void RemoteConfigClient::FetchAsync(std::function<void()> done) {
    if (request_) {  // one request at a time: the new caller waits for the running one
        done_ = std::move(done);
        return;
    }
    // Nothing is sent, so the values settle and the callback runs before this call returns.
    if (settings_.url.empty()) {
        Settle(nullptr, "no server is set");
        if (done) done();
        return;
    }
    done_ = std::move(done);
    request_ = std::make_unique<HttpRequest>(settings_.url, settings_.limits);
}

void RemoteConfigClient::UseOffline() {
    Settle(nullptr, "offline");
}

void RemoteConfigClient::Poll() {
    if (!request_) return;
    const HttpResult* result = request_->Poll();
    if (!result) return;
    // The result belongs to the request, so Settle must finish before the reset. The reset comes
    // before the callback so that fetching() is false there and a new FetchAsync can start.
    Settle(result, result->error);
    request_.reset();
    if (auto done = std::move(done_)) done();
}

std::optional<nlohmann::json> RemoteConfigClient::Check(std::string_view text, std::string_view source,
                                                        std::string& error) const {
    // Tested before parsing, so an oversized text costs no parse.
    if (text.size() > settings_.limits.maxBytes) {
        error = Log::Join(source, ": larger than ", settings_.limits.maxBytes, " bytes");
        return std::nullopt;
    }
    std::string why;
    std::optional<nlohmann::json> document = ParseJsonBounded(text, kMaxDepth, why);
    if (!document || !document->is_object()) {
        error = Log::Join(source, ": ", document ? "not a JSON object" : why);
        return std::nullopt;
    }
    nlohmann::json values = nlohmann::json::object();
    // Walks the schema, not the document, which is how unknown keys fall away. With a schema of
    // "lives" as Int and "music" as Bool, {"lives": 5, "other": 1} gives {"lives": 5}; the absent
    // "music" later reads as its default. One value of the wrong kind rejects the whole document.
    for (const auto& [key, kind] : settings_.schema) {
        const auto found = document->find(key);
        if (found == document->end()) continue;
        if (const std::string mismatch = Mismatch(*found, kind); !mismatch.empty()) {
            error = Log::Join(source, ": ", key, ": ", mismatch);
            return std::nullopt;
        }
        values[key] = *found;
    }
    return values;
}

// A missing file leaves the error as it was, so callers pass an empty string and can tell "no
// file" from "unusable file".
std::optional<nlohmann::json> RemoteConfigClient::ReadFile(const std::string& name,
                                                           std::string& error) const {
    const DataFileText file =
        ReadDataFile(InDataDir(settings_.dataDir, name.c_str()).string(), settings_.limits.maxBytes);
    if (!file.text) {
        if (!file.missing) error = file.error;
        return std::nullopt;
    }
    return Check(*file.text, name, error);
}

// Writes beside the cache file and renames over it, so a failed write leaves the previous copy in
// place.
void RemoteConfigClient::WriteCache(const nlohmann::json& values) const {
    const auto path = InDataDir(settings_.dataDir, kCacheFile);
    auto staging = path;
    staging += ".new";
    {
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        out << values.dump();
        if (!out) {
            Log::Error("Remote configuration: could not cache it in " + path.string());
            return;
        }
    }
    std::error_code failed;
    std::filesystem::rename(staging, path, failed);  // a reader sees the old copy or the new one
    if (failed) Log::Error("Remote configuration: could not cache it in " + path.string());
}

// A null result means that no request was made. The reason logged is Check's error when a body
// arrived and was refused, else the one passed in.
void RemoteConfigClient::Settle(const HttpResult* fetched, const std::string& why) {
    std::string line;
    std::string error;
    std::optional<nlohmann::json> values;
    if (fetched && fetched->body) values = Check(*fetched->body, settings_.url, error);
    if (values) {
        // Cached before the tester's file is laid over, so a tester's values never end up in the
        // cache.
        WriteCache(*values);
        line = "fetched from " + settings_.url;
    } else {
        const std::string reason = !error.empty() ? error : why;
        std::string cacheError;
        values = ReadFile(kCacheFile, cacheError);
        line = (values ? "the cached copy (" : "the defaults (") + reason + ")";
        if (!cacheError.empty()) line += "; the cached copy is unusable: " + cacheError;
    }
    // Replaces the whole object, so no key from an earlier settling lingers.
    values_ = values.value_or(nlohmann::json::object());
    std::string testerError;
    if (const auto tester = ReadFile(kTesterFile, testerError)) {
        // Merges by top-level key: {"lives": 3, "music": true} under {"lives": 9} gives {"lives":
        // 9, "music": true}. A list is replaced whole, not joined.
        values_.update(*tester);
        line += ", with " + std::string(kTesterFile) + " over it";
    } else if (!testerError.empty()) {
        line += "; " + testerError + " (left out)";
    }
    origin_ = "Remote configuration: " + line;
    Log::Info(origin_);
}

// The pointer leads into values_ and holds until the next Settle.
const nlohmann::json* RemoteConfigClient::Value(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

bool RemoteConfigClient::GetBool(std::string_view key, bool defaultValue) const {
    const nlohmann::json* value = Value(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

int RemoteConfigClient::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* value = Value(key);
    // A key of another kind gives the default, where a bare get could throw.
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

std::string RemoteConfigClient::GetString(std::string_view key, std::string defaultValue) const {
    const nlohmann::json* value = Value(key);
    return value && value->is_string() ? value->get<std::string>() : std::move(defaultValue);
}

// An absent key and an empty list both come back as an empty vector.
std::vector<RemoteConfigClient::Entry> RemoteConfigClient::GetEntries(std::string_view key) const {
    std::vector<Entry> entries;
    const nlohmann::json* value = Value(key);
    if (!value || !value->is_array()) return entries;
    for (const nlohmann::json& item : *value) {
        Entry& entry = entries.emplace_back();
        for (const auto& [name, text] : item.items()) entry[name] = text.get<std::string>();
    }
    return entries;
}

}  // namespace engine
