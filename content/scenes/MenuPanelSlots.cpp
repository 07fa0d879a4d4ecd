#include "content/scenes/MenuPanelSlots.h"

#include "content/scenes/Backdrops.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace content {
namespace {

using namespace widgets;

constexpr float kTouch = 142;  // 9 mm and more on phones

/// Until its screen is built: the panel, its title and a line saying what will be here.
engine::GameObject& Placeholder(RectTransform& parent, const char* name, const char* title, const char* what,
                                const MenuBack& back) {
    RectTransform& panel = MenuPanel(parent, name, title, back);
    Label(Centred("Soon", panel, kCentre, {0, 0}, {1400, 80}), what,
          {.size = 40, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter});
    return panel.gameObject();
}

}  // namespace

RectTransform& MenuPanel(RectTransform& parent, const char* name, const char* title, const MenuBack& back) {
    RectTransform& panel = Inset(engine::UISystem::CreateElement(name, parent), 0, 0, 0, 0);
    RectTransform& backdrop = Inset(engine::UISystem::CreateElement("Backdrop", panel), 0, 0, 0, 0);
    AddPicture(backdrop, Backdrop(0));
    RectTransform& shade = Inset(engine::UISystem::CreateElement("Shade", backdrop), 0, 0, 0, 0);
    AddPicture(shade, {}, {0.02f, 0.03f, 0.06f, 0.62f});
    Label(Element("Title", panel, kTopLeft, {60, -28}, {1200, 90}), title,
          {.size = 64, .color = palette::kGold, .style = FontStyle::Bold});
    AddButton(Element("BACK", panel, kBottomLeft, {60, 20}, {320, kTouch}), "BACK", palette::kRaised)
        .onClick.AddListener(back);
    panel.gameObject().SetActive(false);
    return panel;
}

// ---- The four panels' builders: each replaces its placeholder with the real screen. ----------

GameObject& BuildSettingsPanel(RectTransform& parent, const MenuBack& back) {
    return Placeholder(parent, "SettingsPanel", "SETTINGS", "Sound, controls and graphics", back);
}

GameObject& BuildProfilePanel(RectTransform& parent, const MenuBack& back) {
    return Placeholder(parent, "ProfilePanel", "PROFILE", "Your name, avatar and country", back);
}

GameObject& BuildRanksPanel(RectTransform& parent, const MenuBack& back) {
    return Placeholder(parent, "RanksPanel", "RANKS", "The kills and headshots tables", back);
}

GameObject& BuildSquadPanel(RectTransform& parent, const MenuBack& back) {
    return Placeholder(parent, "SquadPanel", "SQUAD", "Companions who fight beside you", back);
}

}  // namespace content
