#pragma once
// The main menu's way into team deathmatch: a TEAM DEATHMATCH button beside the story missions, the
// arena choice (a card per arena with its picture) and the matchmaking panel that draws the teams
// and starts the arena; back from a match it goes straight on to the next arena.
namespace engine {
class RectTransform;
}

namespace content {

void AddTeamDeathmatchPanels(engine::RectTransform& canvas);

}  // namespace content
