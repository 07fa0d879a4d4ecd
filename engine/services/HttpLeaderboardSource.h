#pragma once
// The rank screen's online source: a JSON list of entries fetched over HTTP, checked entry by entry
// (at most 100 entries, names of at most 24 bytes, counts in range) before any is used. Any failure
// (no URL, offline, no answer, a bad answer) hands back nothing with one log line, and the screen
// keeps to its offline source.
#include <memory>
#include <string>

#include "engine/services/HttpClient.h"
#include "engine/services/LeaderboardSource.h"

namespace engine {

class HttpLeaderboardSource : public LeaderboardSource {
public:
    static constexpr std::size_t kMaxEntries = 100;
    static constexpr std::size_t kMaxNameBytes = 24;

    explicit HttpLeaderboardSource(std::string url, HttpLimits limits = {});
    ~HttpLeaderboardSource() override;

    void Fetch(Callback done) override;
    void Poll() override;

    /// The entries of a JSON answer, or nothing with `error` naming what is wrong.
    static std::optional<std::vector<LeaderboardEntry>> Parse(std::string_view text, std::size_t maxBytes,
                                                              std::string& error);

private:
    void Finish(const HttpResult& result);

    std::string url_;
    HttpLimits limits_;
    std::unique_ptr<HttpRequest> request_;
    Callback done_;
};

}  // namespace engine
