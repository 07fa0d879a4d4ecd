#pragma once
// Mode panels of numbered levels opened one by one: the levels up to the mode's stored "LVL_Unlocked"
// are open and the next one to play shines. A mode button reports the mode chosen; a level button
// comes with an interstitial, reports the level played and starts it in the mode's scene.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ModeSelection : public engine::Component {
public:
    struct LevelButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> shine, lock;
    };
    struct ModePanel {
        engine::Ref<engine::GameObject> panel;
        std::vector<LevelButton> levels;
    };

    std::vector<ModePanel> ModeLevels;
    int CurrentMode = 0;
    int CurrentLevel = 0;
    /// Opens the main menu's level-selection screen (wired by the scene).
    std::function<void()> openLevelScreen;

    void OnEnable() override;
    void OnPanelOPen();
    void OnModeClick(int m);
    void ResetLevels();
    void OnLevelClick(int l);
};
