/*
 * Builds the hidden shell of a menu panel under a given parent and hands its root and card back
 * for the caller to fill. One closing function is copied to both the BACK button and the root's
 * BackAction, so the two ways out behave alike. The style decides whether the layer behind is
 * darkened and whether the card spans the screen or starts part-way across.
 */
#include "content/scenes/PanelFrame.h"

#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/UISystem.h"

namespace content {

using namespace widgets;

namespace {
// Nearly opaque: the menu's own labels must not show through the rows of a panel.
constexpr glm::vec4 kCard{0.05f, 0.07f, 0.11f, 0.97f};
}  // namespace

PanelFrame BuildPanelFrame(RectTransform& parent, const char* name, const char* title,
                           std::function<void()> onClosed, PanelFrameStyle style) {
    RectTransform& root = engine::UISystem::CreateElement(name, parent);
    root.Stretch();
    if (style.dimBehind) AddPicture(root, {}, {0, 0, 0, 0.8f});
    RectTransform& card =
        Inset(engine::UISystem::CreateElement("Card", root), style.cardLeftShare > 0 ? 0 : 50, 36, 50, 36);
    card.anchorMin.x = style.cardLeftShare;
    AddPanel(card, style.dimBehind ? kCard : palette::kPanel);
    Label(Element("Title", card, style.cardLeftShare > 0 ? kTopLeft : kTop,
                  style.cardLeftShare > 0 ? glm::vec2(40, -24) : glm::vec2(0, -24), {600, 90}),
          title,
          {.size = 60,
           .style = FontStyle::Bold,
           .align = style.cardLeftShare > 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter});
    GameObject* panel = &root.gameObject();
    // An empty `onClosed` is allowed: the panel then just hides.
    auto close = [panel, onClosed = std::move(onClosed)] {
        panel->SetActive(false);
        if (onClosed) onClosed();
    };
    // A part-width card leaves BACK on the root, which fills the parent, so the button keeps to
    // the left edge instead of moving with the card.
    RectTransform& back = style.cardLeftShare > 0 ? root : card;
    AddButton(Element("BACK", back, kTopLeft, {30, -24}, {240, 96}), "BACK", palette::kRaised)
        .onClick.AddListener(close);
    root.gameObject().AddComponent<engine::BackAction>().onBack = close;
    root.gameObject().SetActive(false);
    return {root, card};
}

}  // namespace content
