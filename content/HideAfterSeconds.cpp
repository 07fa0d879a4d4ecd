/*
 * Starts a coroutine on enabling that waits in real time, then deactivates the object.
 */
#include "content/HideAfterSeconds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void HideAfterSeconds::OnEnable() {
    StartCoroutine(HideLater());
}

engine::Routine HideAfterSeconds::HideLater() {
    co_await engine::WaitForSecondsRealtime(seconds);
    gameObject().SetActive(false);
}
