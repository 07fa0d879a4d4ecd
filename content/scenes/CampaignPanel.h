#pragma once
// The fifty missions of the typed campaign in one scrolling list: each row names the mission's
// environment and objective; the open ones can be played, the frontier one shines, the rest are
// locked, and a mission whose environment has no scene yet says it is coming soon.
#include "content/scenes/MenuPanelSlots.h"

namespace content {

engine::GameObject& AddCampaignPanel(engine::RectTransform& parent, const MenuBack& back);

}  // namespace content
