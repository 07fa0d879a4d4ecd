/*
 * Fetches the leaderboard as JSON and hands its callback a complete list or nothing. Fetch either
 * refuses at once or starts an HttpRequest; Poll, called repeatedly, notices its end and passes
 * the result to Finish, which parses, logs and calls back. A set request_ means a fetch is
 * running, and done_ holds the callback until then.
 */
#include "engine/services/HttpLeaderboardSource.h"

#include "engine/core/Log.h"
#include "engine/level/JsonField.h"
#include "engine/services/NetworkReachability.h"

namespace engine {
namespace {

// The nesting read here is list, entry, field.
constexpr int kMaxDepth = 3;
constexpr float kMaxCount = 10'000'000;  ///< kills and headshots; exact as float below 2^24
constexpr float kMaxFlag = 255;

LeaderboardEntry ReadEntry(const JsonField& field) {
    field.ExpectObject({"playerID", "playerName", "playerFlagID", "playerKills", "playerHeadshots"});
    LeaderboardEntry entry;
    // The ID shares the bound of the counts, so it too stays exact as a float.
    entry.playerID = static_cast<std::int32_t>(field["playerID"].Number(0, kMaxCount));
    entry.playerName = field["playerName"].String(HttpLeaderboardSource::kMaxNameBytes);
    entry.playerFlagID = static_cast<std::int32_t>(field["playerFlagID"].Number(0, kMaxFlag));
    entry.playerKills = static_cast<std::int32_t>(field["playerKills"].Number(0, kMaxCount));
    entry.playerHeadshots = static_cast<std::int32_t>(field["playerHeadshots"].Number(0, kMaxCount));
    return entry;
}

}  // namespace

HttpLeaderboardSource::HttpLeaderboardSource(std::string url, HttpLimits limits)
    : url_(std::move(url)), limits_(limits) {}

// Destroying request_ waits for a request still running, within its time limit.
HttpLeaderboardSource::~HttpLeaderboardSource() = default;

std::optional<std::vector<LeaderboardEntry>> HttpLeaderboardSource::Parse(std::string_view text,
                                                                          std::size_t maxBytes,
                                                                          std::string& error) {
    std::vector<LeaderboardEntry> entries;
    error = ReadJsonDocument(text, "leaderboard", maxBytes, kMaxDepth, [&entries](const JsonField& root) {
        for (const JsonField& item : root.Items(kMaxEntries)) entries.push_back(ReadEntry(item));
    });
    // A well-formed but empty list counts as a failure, so that the offline entries stay on the
    // screen.
    if (error.empty() && entries.empty()) error = "leaderboard: no entries";
    // Entries read before an error are dropped with the rest.
    if (!error.empty()) return std::nullopt;
    return entries;
}

void HttpLeaderboardSource::Fetch(Callback done) {
    if (request_) {
        done_ = std::move(done);  // the running request answers the newer caller
        return;
    }
    // A missing URL is reported ahead of being offline, and neither case starts a thread.
    const char* refusal = url_.empty() ? "no server is set" : !Network::IsReachable() ? "offline" : nullptr;
    if (refusal) {
        Log::Info(std::string("Online leaderboard: ") + refusal + "; the offline entries stay");
        if (done) done(std::nullopt);
        return;
    }
    done_ = std::move(done);
    request_ = std::make_unique<HttpRequest>(url_, limits_);
}

void HttpLeaderboardSource::Poll() {
    if (!request_) return;
    if (const HttpResult* result = request_->Poll()) {
        // The result lives inside the request, so it is copied before the reset. Resetting first
        // lets the callback call Fetch and start a new request.
        const HttpResult finished = *result;
        request_.reset();
        Finish(finished);
    }
}

void HttpLeaderboardSource::Finish(const HttpResult& result) {
    // Starts as the transfer's error; Parse replaces it when there was a body.
    std::string error = result.error;
    std::optional<std::vector<LeaderboardEntry>> entries;
    if (result.body) entries = Parse(*result.body, limits_.maxBytes, error);
    if (entries)
        Log::InfoF("Online leaderboard: ", entries->size(), " entries from ", url_);
    else
        Log::Info("Online leaderboard: " + error + "; the offline entries stay");
    // The callback leaves done_ before it runs, so a Fetch made inside it can store a new one.
    if (auto done = std::move(done_)) done(std::move(entries));
}

}  // namespace engine
