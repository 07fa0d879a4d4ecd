#pragma once
// The leaderboard the game ships with, for play without a connection: a table of bot players
// drawn once from a fixed seed (the same table on every visit, a few strong players and a long
// tail, headshots a fifth to a third of the kills, flags of every country) with the player's own
// row from the store ("PlayerName", "SelectedFlagID", "PlayerKills", "PlayerHeadshots") placed
// among them, in no particular order, as an online board would deliver it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/LeaderboardSource.h"

class OfflineLeaderboardSource final : public engine::LeaderboardSource {
public:
    static constexpr int kBotRows = 120;
    static constexpr int kFlags = 20;

    OfflineLeaderboardSource(std::vector<std::string> botNames, std::uint32_t seed);
    /// Answers at once.
    void Fetch(Callback done) override;
    /// The bot rows alone (without the player's), in delivery order.
    const std::vector<engine::LeaderboardEntry>& bots() const { return bots_; }

private:
    std::vector<engine::LeaderboardEntry> bots_;
    std::uint32_t seed_;
};
