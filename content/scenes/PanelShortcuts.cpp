#include "content/scenes/PanelShortcuts.h"

#include <array>
#include <memory>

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
using Panels = std::array<engine::Ref<GameObject>, 4>;

constexpr glm::vec2 kShortcut{160, 92};
constexpr float kShortcutsRight = -540;  // between the story title and TEAM DEATHMATCH
constexpr const char* kCaptions[] = {"SETTINGS", "RANKS", "PROFILE", "SQUAD"};

/// A small button that shows panel `slot` (built after the buttons, so the squad hides them too).
void Shortcut(RectTransform& canvas, int slot, const std::shared_ptr<Panels>& panels) {
    RectTransform& rt = Element(kCaptions[slot], canvas, kTopRight,
                                {kShortcutsRight - slot * (kShortcut.x + 10), -37}, kShortcut);
    engine::Button& button = AddButton(rt, kCaptions[slot], palette::kRaised);
    rt.gameObject().GetComponentInChildren<engine::Text>()->fontSize = 24;
    button.onClick.AddListener([panels, slot] {
        if (GameObject* panel = (*panels)[static_cast<std::size_t>(slot)].get()) panel->SetActive(true);
    });
}

}  // namespace

void AddPanelShortcuts(RectTransform& canvas) {
    auto panels = std::make_shared<Panels>();
    for (int slot = 0; slot < 4; ++slot) Shortcut(canvas, slot, panels);
    std::vector<GameObject*> menu;  // what the squad's stage must not show through
    for (engine::Transform* child : canvas.transform().children()) menu.push_back(&child->gameObject());
    *panels = {&BuildSettingsPanel(canvas, {}), &BuildRanksPanel(canvas, {}), &BuildProfilePanel(canvas, {}),
               &BuildSquadPanel(canvas, {.hideWhileOpen = menu})};
}

}  // namespace content
