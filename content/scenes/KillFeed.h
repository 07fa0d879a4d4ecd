#pragma once
// The kill feed of a team match: three rows at the top right of the HUD, each the killer's name in
// the player's team colour, a gun picture and the victim's name; a row hides itself a few seconds
// after it shows.
namespace engine {
class RectTransform;
}
class KillGuiHandler;

namespace content {

/// Build the feed on `hud`; the match's kill handling calls its ShowKIllSlide.
KillGuiHandler& AddKillFeed(engine::RectTransform& hud);

}  // namespace content
