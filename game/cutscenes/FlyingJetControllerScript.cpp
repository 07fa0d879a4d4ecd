/*
 * Subtracts damage and latches the destroyed flag; raising _Damage later does not clear it.
 */
#include "game/cutscenes/FlyingJetControllerScript.h"

void FlyingJetControllerScript::DoDamage(float damageAmount) {
    _Damage -= damageAmount;
    if (_Damage <= 0) isDestroyed_ = true;
}
