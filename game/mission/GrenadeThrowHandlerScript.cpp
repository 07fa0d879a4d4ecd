/*
 * Keeps the carried grenades, the stored count and the HUD control in step. Waking loads the
 * count, a throw lowers both counts and blocks the control, and a pickup reloads from the store.
 */
#include "game/mission/GrenadeThrowHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"

GrenadeThrowHandlerScript* GrenadeThrowHandlerScript::Instance = nullptr;

void GrenadeThrowHandlerScript::Awake() {
    Instance = this;
    control_ = ConsumableControl(btnGrenade, filler, grenadeCounterTM, grenadeBlocker);
    grenadeCounter = engine::PlayerPrefs::GetInt(keys::haveGrenades, 0);
    Control().Show(grenadeCounter, false);
}

void GrenadeThrowHandlerScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GrenadeThrowHandlerScript::OnGrenadeClick() {
    // There is no check here, so callers are expected to ask CanThrow first.
    --grenadeCounter;
    ++used_;
    // The store is lowered from its own value, not overwritten with the working copy.
    engine::PlayerPrefs::SetInt(keys::haveGrenades, engine::PlayerPrefs::GetInt(keys::haveGrenades, 0) - 1);
    ConsumableControl control = Control();
    control.Block();
    // A new cooldown replaces one still running, which would otherwise unblock the control early.
    if (cooldown_) StopCoroutine(cooldown_);
    cooldown_ = {};
    // The last grenade starts no cooldown, so nothing here lifts the block until
    // RefreshGrenadeStatus shows a new count.
    if (grenadeCounter > 0) cooldown_ = StartCoroutine(ConsumableControl::Cooldown(control, {}));
    control.ShowCount(grenadeCounter);
}

void GrenadeThrowHandlerScript::RefreshGrenadeStatus() {
    grenadeCounter = engine::PlayerPrefs::GetInt(keys::haveGrenades, 0);
    Control().Show(grenadeCounter, true);
    if (grenadePickupEffect) grenadePickupEffect->SetActive(true);
}

bool GrenadeThrowHandlerScript::CanThrow() const {
    return grenadeCounter > 0 && Control().ready();
}

bool GrenadeThrowHandlerScript::AllowsThrow() {
    return !Instance || Instance->CanThrow();
}
