#include "content/scenes/PanelShortcuts.h"

#include "content/scenes/ProfilePanel.h"
#include "content/scenes/RanksPanel.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/SquadPanel.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace content {
namespace {

using namespace widgets;

constexpr glm::vec2 kShortcut{200, 110};
constexpr float kShortcutsRight = -510;  // left of the story panel's PLAY

void Shortcut(RectTransform& canvas, const char* caption, int slot, GameObject& panel) {
    RectTransform& rt =
        Element(caption, canvas, kBottomRight, {kShortcutsRight - slot * (kShortcut.x + 14), 36}, kShortcut);
    engine::Button& button = AddButton(rt, caption, palette::kRaised);
    rt.gameObject().GetComponentInChildren<engine::Text>()->fontSize = 26;
    button.onClick.AddListener([&panel] { panel.SetActive(true); });
}

}  // namespace

void AddPanelShortcuts(RectTransform& canvas) {
    std::vector<GameObject*> menu;  // what the squad's stage must not show through
    for (engine::Transform* child : canvas.transform().children()) menu.push_back(&child->gameObject());
    GameObject& settings = BuildSettingsPanel(canvas, {});
    GameObject& profile = BuildProfilePanel(canvas, {});
    GameObject& ranks = BuildRanksPanel(canvas, {});
    GameObject& squad = BuildSquadPanel(canvas, {.hideWhileOpen = menu});
    Shortcut(canvas, "SETTINGS", 0, settings);
    Shortcut(canvas, "RANKS", 1, ranks);
    Shortcut(canvas, "PROFILE", 2, profile);
    Shortcut(canvas, "SQUAD", 3, squad);
    // The panels open over the buttons.
    for (GameObject* panel : {&settings, &profile, &ranks, &squad}) panel->transform().SetAsLastSibling();
}

}  // namespace content
