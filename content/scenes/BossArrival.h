#pragma once
// The boss-arrival sequence of a story scene: when a boss first stands in the level the HUD fades
// away, a camera looks him in the face under a red "BOSS INCOMING" card and the radio speaks,
// then the screen fades back to the player with the boss tag over the HUD.
namespace content {

/// Build the sequence and its trigger; the HUD ("HUD", "TouchControls") must be built already.
void BuildBossArrival();

}  // namespace content
