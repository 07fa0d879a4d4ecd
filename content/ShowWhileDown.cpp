/*
 * Remembers the last frame's state, so the panel opens once per fall; closing it is left to
 * others.
 */
#include "content/ShowWhileDown.h"

void ShowWhileDown::Update() {
    const engine::GameObject* body = player.get();
    const bool down = body && !body->activeSelf();
    if (down && !wasDown_)
        if (engine::GameObject* shown = panel.get()) shown->SetActive(true);
    wasDown_ = down;
}
