#pragma once
// Where the rank screen gets its entries from. The game ships an offline source (a seeded table of
// bot players plus the player's own row); an online source fetches the same entries over HTTP.
// Both answer through the callback on the game's thread, exactly once per Fetch.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One leaderboard entry as a source delivers it.
struct LeaderboardEntry {
    std::int32_t playerID = 0;
    std::string playerName;
    std::int32_t playerFlagID = 0;
    std::int32_t playerKills = 0;
    std::int32_t playerHeadshots = 0;
};

class LeaderboardSource {
public:
    /// Null when the entries could not be had (no connection, bad or empty answer).
    using Callback = std::function<void(std::optional<std::vector<LeaderboardEntry>>)>;

    virtual ~LeaderboardSource() = default;
    /// Ask for the entries; `done` is called once, possibly during this call.
    virtual void Fetch(Callback done) = 0;
    /// Let a pending request make progress (called once a frame by the screen that waits for it).
    virtual void Poll() {}
};

}  // namespace engine
