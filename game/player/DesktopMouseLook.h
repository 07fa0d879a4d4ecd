#pragma once
// The mouse on a desktop, as in any PC shooter: while the mission plays the cursor is captured, its
// movement turns the view and its buttons fire and aim. Esc opens the pause panel (the cursor is
// free to press its buttons) and closes it again; Tab frees the cursor to work the on-screen
// controls with it and captures it again. Every panel, the victory tag's freeze and the result
// screens free it. Touch controls work all the while. Coming back to the window opens the pause
// panel.
#include "engine/core/Component.h"

class GP_UIManagerScript;

class DesktopMouseLook : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    bool cursorFreed() const { return freed_; }

private:
    static bool PanelOpen(const GP_UIManagerScript& ui);
    static bool PausePanelOpen(const GP_UIManagerScript& ui);
    void TogglePause(GP_UIManagerScript& ui);

    bool freed_ = false;       ///< Tab let the cursor go while playing
    int focusReturnsSeen_ = 0;  ///< the input's focus-return count at the last frame
};
