/*
 * Builds the common frame of a menu panel and hands it back switched off, for the caller to fill
 * with content and show.
 */
#include "content/scenes/MenuPanelSlots.h"

#include "content/scenes/Backdrops.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace content {
namespace {

using namespace widgets;

constexpr float kTouch = 142;  // 9 mm and more on phones

}  // namespace

RectTransform& MenuPanel(RectTransform& parent, const char* name, const char* title, const MenuBack& back) {
    RectTransform& panel = Inset(engine::UISystem::CreateElement(name, parent), 0, 0, 0, 0);
    RectTransform& backdrop = Inset(engine::UISystem::CreateElement("Backdrop", panel), 0, 0, 0, 0);
    AddPicture(backdrop, Backdrop(0));
    // The shade lies over the picture at 62% opacity, so the title and the panel's content stand
    // out whatever the backdrop shows.
    RectTransform& shade = Inset(engine::UISystem::CreateElement("Shade", backdrop), 0, 0, 0, 0);
    AddPicture(shade, {}, {0.02f, 0.03f, 0.06f, 0.62f});
    Label(Element("Title", panel, kTopLeft, {60, -28}, {1200, 90}), title,
          {.size = 64, .color = palette::kGold, .style = FontStyle::Bold});
    AddButton(Element("BACK", panel, kBottomLeft, {60, 20}, {320, kTouch}), "BACK", palette::kRaised)
        .onClick.AddListener(back);
    // Switched off once its frame is complete; whoever opens the panel has to activate it.
    panel.gameObject().SetActive(false);
    return panel;
}

}  // namespace content
