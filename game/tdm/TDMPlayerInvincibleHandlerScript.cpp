/*
 * Ties the player's invincibility to this object being enabled: OnEnable sets the flag and starts
 * the drain, OnDisable clears it. The drain ends by deactivating the object, so both ways out pass
 * through OnDisable.
 */
#include "game/tdm/TDMPlayerInvincibleHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/mission/GameManagerScript.h"

namespace {

constexpr float kDrainStep = 0.01f;
constexpr float kDrainInterval = 0.05f;

void SetInvincible(bool on) {
    if (GameManagerScript::Instance) GameManagerScript::Instance->isInvincible = on;
}

}  // namespace

void TDMPlayerInvincibleHandlerScript::OnEnable() {
    SetInvincible(true);
    StartCoroutine(Drain());
}

void TDMPlayerInvincibleHandlerScript::OnDisable() {
    // Refilled on the way out, since OnEnable does not set the bar and Drain goes on from whatever
    // it finds.
    if (engine::Image* bar = invincibleBar.get()) bar->fillAmount = 1;
    SetInvincible(false);
}

engine::Routine TDMPlayerInvincibleHandlerScript::Drain() {
    for (;;) {
        co_await engine::WaitForSeconds(kDrainInterval);
        engine::Image* bar = invincibleBar.get();
        if (!bar) co_return;
        bar->fillAmount -= kDrainStep;
        if (bar->fillAmount <= 0) {
            gameObject().SetActive(false);
            co_return;
        }
    }
}
