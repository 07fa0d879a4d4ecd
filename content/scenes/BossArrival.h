#pragma once
// The boss-arrival sequence of a story scene: when a boss first stands in the level the HUD fades
// away, a camera looks him in the face under a red "BOSS INCOMING" card and the radio speaks,
// then the screen fades back to the player with the boss tag over the HUD.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace content {

/// Build the sequence and its trigger; `hud` fades out while it plays.
void BuildBossArrival(std::vector<engine::Ref<engine::CanvasGroup>> hud);

}  // namespace content
