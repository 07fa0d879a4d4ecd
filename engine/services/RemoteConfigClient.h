#pragma once
// The remote configuration: a JSON object of switches, numbers, texts and short lists fetched over
// HTTP from the URL in the settings. Each answer is checked against the keys the game knows (their
// types, the size and nesting of the document) before any value is used. The last good answer is
// cached in the data directory; with no URL, offline, no answer or a bad answer the cached copy
// stands, else every read gets its default. A `remote-config.json` in the data directory lies over
// whatever came in, so a tester can set any key. Each settling says in one log line where the
// values came from.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/HttpClient.h"

namespace engine {

enum class RemoteValueKind { Bool, Int, Text, Entries };

struct RemoteConfigSettings {
    std::string url{};      ///< empty: there is no server
    std::string dataDir{};  ///< holds the cached copy and the tester's file
    HttpLimits limits{};
    std::map<std::string, RemoteValueKind, std::less<>> schema{};  ///< the keys read; others are ignored
};

class RemoteConfigClient {
public:
    /// One element of an entry list: named texts.
    using Entry = std::map<std::string, std::string, std::less<>>;
    static constexpr const char* kCacheFile = "remote-config-cache.json";
    static constexpr const char* kTesterFile = "remote-config.json";

    explicit RemoteConfigClient(RemoteConfigSettings settings);
    ~RemoteConfigClient();

    /// Ask the server; `done` runs once the values are in place: from Poll() when a request went
    /// out, at once when there was nothing to ask.
    void FetchAsync(std::function<void()> done);
    /// Settle on the cached copy without going online (the device is offline).
    void UseOffline();
    /// Let a running request end; called once a frame.
    void Poll();
    bool fetching() const { return request_ != nullptr; }
    /// The log line of the last settling.
    const std::string& origin() const { return origin_; }

    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue) const;
    std::vector<Entry> GetEntries(std::string_view key) const;

    /// The checked values of a document (known keys of the right kinds; the rest are dropped), or
    /// nothing with `error` saying why.
    std::optional<nlohmann::json> Check(std::string_view text, std::string_view source,
                                        std::string& error) const;

private:
    /// Take the fetched answer, or the cached copy (then the defaults) and say why.
    void Settle(const HttpResult* fetched, const std::string& why);
    std::optional<nlohmann::json> ReadFile(const std::string& name, std::string& error) const;
    void WriteCache(const nlohmann::json& values) const;
    const nlohmann::json* Value(std::string_view key) const;

    RemoteConfigSettings settings_;
    nlohmann::json values_ = nlohmann::json::object();
    std::unique_ptr<HttpRequest> request_;
    std::function<void()> done_;
    std::string origin_;
};

}  // namespace engine
