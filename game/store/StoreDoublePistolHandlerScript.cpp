/*
 * Enabling the display schedules a single shot, which turns the flash on and schedules turning it
 * off.
 */
#include "game/store/StoreDoublePistolHandlerScript.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

namespace {

constexpr float kFlashTime = 0.06f;

}  // namespace

void StoreDoublePistolHandlerScript::OnEnable() {
    Invoke("FireSecondPistol", delay);
}

void StoreDoublePistolHandlerScript::OnDisable() {
    // Drops a shot or flash-off still waiting. Since a cancelled flash-off would leave the flash
    // lit, it is hidden directly afterwards.
    CancelInvoke();
    HideFlash();
}

void StoreDoublePistolHandlerScript::FireSecondPistol() {
    if (auto* animation = GetComponent<engine::Animation>()) animation->Play(secondPistolFire);
    if (engine::GameObject* flash = VFXPistol.get()) flash->SetActive(true);
    // With the default delay of 0.6 the flash goes out about 0.66 seconds after enabling.
    Invoke("HideFlash", kFlashTime);
}

void StoreDoublePistolHandlerScript::HideFlash() {
    if (engine::GameObject* flash = VFXPistol.get()) flash->SetActive(false);
}
