/*
 * Plain copyable value of one player's id, name, flag and two counts, so the same entries can be
 * held in two lists and each sorted by its own count.
 */
#pragma once
// One leaderboard entry as the rank screen lists it.
#include <cstdint>
#include <string>

struct PlayerRankInfo {
    std::int32_t playerID = 0;
    std::string playerName;
    std::int32_t playerFlagID = 0;  ///< index into the flag pictures
    std::int32_t playerKills = 0;
    std::int32_t playerHeadshots = 0;

    PlayerRankInfo() = default;
    PlayerRankInfo(std::int32_t id, std::string name, std::int32_t flag, std::int32_t kills,
                   std::int32_t headshots)
        : playerID(id),
          playerName(std::move(name)),
          playerFlagID(flag),
          playerKills(kills),
          playerHeadshots(headshots) {}
    // Assigns a whole new entry, so no field of the previous one survives.
    void FillInfo(std::int32_t id, std::string name, std::int32_t flag, std::int32_t kills,
                  std::int32_t headshots) {
        *this = PlayerRankInfo(id, std::move(name), flag, kills, headshots);
    }
};
