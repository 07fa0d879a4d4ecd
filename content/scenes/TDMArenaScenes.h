#pragma once
// The three team-deathmatch arenas: five against five, the player second in the blue team.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace content {

/// Arena scene names by arena index, as the matchmaking panel loads them.
const std::vector<std::string>& ArenaSceneNames();
/// The arena of that index: 0 the container terminal, 1 the town square, 2 the desert outpost.
void BuildArena(int arena);
/// The arena's level seen from high above one corner, without the match.
void BuildArenaOverview(int arena);
/// The bot-name pool the matchmaking panel draws both teams from.
const std::vector<std::string>& BotNames();

}  // namespace content
