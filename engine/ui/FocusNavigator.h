#pragma once
// Keyboard and gamepad play of the UI. The arrow keys, the D-pad and the left stick move the focus
// to the nearest control in that direction among those a finger could press now (shown, on top,
// interactable); Enter, Space or A presses the focused control; Esc or B runs the top-most
// BackAction. A ring marks the focused control while the keys are in use; a mouse or touch press
// hides it until the next key. A control in a scrolling list that the focus reaches is scrolled
// into view. While the mouse is captured for looking (a mission being played) or a text field is
// being typed into, the navigator keeps out of the way.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRect.h"

namespace engine {

class BackAction;
class Input;
class Selectable;
class UISystem;
class UIDrawList;

class FocusNavigator {
public:
    static constexpr float kRepeatDelay = 0.4f;   ///< seconds an arrow is held before it repeats
    static constexpr float kRepeatEvery = 0.12f;  ///< seconds between repeats

    /// Read this frame's keys and act on them; called by the UI system after the pointers.
    void Update(UISystem& ui, Input& input);
    /// Draw the focus ring over everything else.
    void DrawRing(UIDrawList& list, const Sprite& ring, float screenHeight) const;

    Selectable* focused() const;
    void SetFocus(Selectable* control);
    bool ringShown() const;
    /// The controls the focus can reach now, in drawing order.
    std::vector<Selectable*> Reachable(const UISystem& ui) const;
    /// The best control from `from` in `direction` (screen space, y down) among `among`, or null.
    static Selectable* Nearest(const UIRect& from, glm::vec2 direction,
                               const std::vector<Selectable*>& among);

    void Enlist(BackAction& action, bool on);
    /// The back action Esc / B would run now, or null.
    BackAction* TopBackAction() const;

private:
    enum Command { kUp, kDown, kLeft, kRight, kSubmit, kBack, kCommandCount };
    std::array<bool, kCommandCount> ReadCommands(Input& input, float dt);
    void Move(const UISystem& ui, glm::vec2 direction);
    void Back();

    Ref<Selectable> focused_;
    bool ringShown_ = false;
    bool wasTyping_ = false;
    std::array<bool, kCommandCount> held_{};
    std::array<float, 4> heldFor_{};
    std::vector<BackAction*> backActions_;  ///< in the order they were enabled
};

}  // namespace engine
