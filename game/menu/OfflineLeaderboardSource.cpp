/*
 * Builds a shuffled table of bots once from a seed and answers each fetch with a copy of it plus
 * the player's row, read fresh from the store. The callback runs before Fetch returns.
 */
#include "game/menu/OfflineLeaderboardSource.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"

namespace {

constexpr double kTopKills = 9000;     ///< the best bot's kills
constexpr double kTailLength = 30;     ///< every 30 places the kills fall to a third
constexpr std::int32_t kPlayerID = 1;  ///< the bots number from 2

/// Names repeat with a number once the pool runs out: "Falcon", …, "Falcon27".
std::string BotName(const std::vector<std::string>& pool, int index, std::mt19937& draw) {
    if (pool.empty()) return "Soldier" + std::to_string(index);
    const std::string& base = pool[static_cast<std::size_t>(index) % pool.size()];
    if (static_cast<std::size_t>(index) < pool.size()) return base;
    // With 40 names, index 45 takes name 5 again and adds two drawn digits.
    return base + std::to_string(std::uniform_int_distribution<int>(10, 99)(draw));
}

}  // namespace

OfflineLeaderboardSource::OfflineLeaderboardSource(std::vector<std::string> botNames, std::uint32_t seed)
    : seed_(seed) {
    // One generator serves every draw, so adding, removing or reordering a draw changes the whole
    // table for the same seed.
    std::mt19937 draw(seed);
    std::shuffle(botNames.begin(), botNames.end(), draw);
    std::uniform_real_distribution<double> share(0.2, 0.34), wobble(0.9, 1.1);
    std::uniform_int_distribution<std::int32_t> flag(0, kFlags - 1);
    for (int i = 0; i < kBotRows; ++i) {
        // Before the wobble, index 0 has 9000 kills, index 30 about 3311 and index 119 about 170.
        const auto kills = static_cast<std::int32_t>(
            std::max(1.0, std::round(kTopKills * std::exp(-i / kTailLength) * wobble(draw))));
        // Braces evaluate left to right, which fixes the order of the name, flag and share draws.
        bots_.push_back({kPlayerID + 1 + i, BotName(botNames, i, draw), flag(draw), kills,
                         static_cast<std::int32_t>(std::round(kills * share(draw)))});
    }
    std::shuffle(bots_.begin(), bots_.end(), draw);
}

void OfflineLeaderboardSource::Fetch(Callback done) {
    std::vector<engine::LeaderboardEntry> entries = bots_;
    const engine::LeaderboardEntry player{kPlayerID, engine::PlayerPrefs::GetString(keys::PlayerName),
                                          engine::PlayerPrefs::GetInt(keys::SelectedFlagID),
                                          engine::PlayerPrefs::GetInt(keys::PlayerKills),
                                          engine::PlayerPrefs::GetInt(keys::PlayerHeadshots)};
    // The extra place allows the last row: 120 bots give 0 to 120, and seed 250 puts the player at
    // 8 on every fetch.
    const auto at = static_cast<std::ptrdiff_t>(seed_ % (entries.size() + 1));
    entries.insert(entries.begin() + at, player);
    done(std::move(entries));
}
