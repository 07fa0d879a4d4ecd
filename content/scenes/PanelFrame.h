#pragma once
// What every menu panel shares: a full-screen root over the menu, a card with the panel's title,
// BACK at the top left, and the same closing for BACK, Esc and the gamepad's B (the panel hides,
// then `onClosed` runs). Built hidden.
#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

struct PanelFrame {
    engine::RectTransform& root;  ///< fills the parent; show it to open the panel
    engine::RectTransform& card;
};

struct PanelFrameStyle {
    bool dimBehind = true;    ///< darken what lies under the card
    float cardLeftShare = 0;  ///< where the card starts across the screen (0: the whole width)
};

PanelFrame BuildPanelFrame(engine::RectTransform& parent, const char* name, const char* title,
                           std::function<void()> onClosed, PanelFrameStyle style = {});

}  // namespace content
