/*
 * Late in each frame the target's aim height becomes the camera's local height less belowEye: 1.6
 * gives 1.15 by default.
 */
#include "game/player/PlayerAimHeight.h"

#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"

void PlayerAimHeight::Awake() {
    target_ = GetComponent<engine::TargetScript>();
}

void PlayerAimHeight::LateUpdate() {
    engine::TargetScript* target = target_.get();
    const engine::GameObject* camera = eye.get();
    if (target && camera) target->aimHeight = camera->transform().localPosition().y - belowEye;
}
