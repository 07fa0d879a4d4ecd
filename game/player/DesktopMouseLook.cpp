#include "game/player/DesktopMouseLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "game/mission/GP_UIManagerScript.h"

bool DesktopMouseLook::PanelOpen(const GP_UIManagerScript& ui) {
    for (const auto& screen : ui.Screens)
        if (const engine::GameObject* panel = screen.get(); panel && panel->activeSelf()) return true;
    return false;
}

bool DesktopMouseLook::PausePanelOpen(const GP_UIManagerScript& ui) {
    return !ui.Screens.empty() && ui.Screens[GP_UIManagerScript::kPauseScreen] &&
           ui.Screens[GP_UIManagerScript::kPauseScreen]->activeSelf();
}

void DesktopMouseLook::TogglePause(GP_UIManagerScript& ui) {
    if (ui.Screens.empty() || !ui.Screens[GP_UIManagerScript::kPauseScreen]) return;
    // Over the pause panel Esc is the UI's back key: it closes the settings opened from the panel
    // first, then resumes through the panel's own back action.
    engine::UISystem* uiKit = engine::UISystem::Find();
    const bool backTaken = uiKit && uiKit->navigator().TopBackAction();
    if (PausePanelOpen(ui)) {
        if (!backTaken) ui.BtnOnResumeClick();
    } else if (!PanelOpen(ui) && !ui.isGamePause)
        ui.TriggerScreenWithoutDelay(GP_UIManagerScript::kPauseScreen);
}

void DesktopMouseLook::Start() {
    focusReturnsSeen_ = engine::Input::Current().focusReturns();
}

void DesktopMouseLook::Update() {
    GP_UIManagerScript* ui = GP_UIManagerScript::instance;
    if (!ui) return;
    engine::Input& input = engine::Input::Current();
    // A player coming back from another window finds the mission paused, not already under fire.
    const bool cameBack = input.focusReturns() != focusReturnsSeen_;
    focusReturnsSeen_ = input.focusReturns();
    if (engine::Input::GetKeyDown(engine::Key::Escape) || (cameBack && !PausePanelOpen(*ui)))
        TogglePause(*ui);
    if (engine::Input::GetKeyDown(engine::Key::Tab)) freed_ = !freed_;
    // The victory tag freezes time without a panel: the result screen comes next.
    const bool playing = !PanelOpen(*ui) && !ui->isGamePause && engine::Time::timeScale() >= 1;
    const bool lock = playing && !freed_ && input.hasFocus();
    if (input.cursorLocked() != lock) input.SetCursorLocked(lock);
}

void DesktopMouseLook::OnDisable() {
    if (engine::Input::Current().cursorLocked()) engine::Input::Current().SetCursorLocked(false);
}
