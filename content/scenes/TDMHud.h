#pragma once
// The HUD of a team match over the mission HUD: both scores with their bars and the clock, the
// status line with the leading side's logo, the kill-points pop-up, the respawn protection bar and
// the respawn countdown; and the end-of-match canvas with the win / loss tags and the result screen.
namespace engine {
class GameObject;
}
class DTMManagerScript;

namespace content {

/// Build it for `player` and hand the match manager its labels, bars, tags and canvas.
void BuildTDMHud(DTMManagerScript& match, engine::GameObject& player);

}  // namespace content
