#pragma once
// The rank panel: the kills and headshots leaderboards side by side, each with the player's own
// row under it, and a refresh button. Built hidden; showing it fetches the board. Without a source
// given it uses the offline board the game ships with.
#include <functional>
#include <memory>

namespace engine {
class GameObject;
class LeaderboardSource;
class RectTransform;
}  // namespace engine

namespace content {

struct RanksContext {
    std::shared_ptr<engine::LeaderboardSource> source{};
    std::function<void()> onClosed{};
};

/// The board of bot players the game ships with (seeded, the same on every visit).
std::shared_ptr<engine::LeaderboardSource> OfflineLeaderboard();

engine::GameObject& BuildRanksPanel(engine::RectTransform& parent, RanksContext context);

}  // namespace content
