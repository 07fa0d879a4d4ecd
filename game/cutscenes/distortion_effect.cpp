/*
 * Keeps one registered instance, which PlayAt moves and switches on, with a delayed message to
 * switch it off.
 */
#include "game/cutscenes/distortion_effect.h"

#include "engine/core/GameObject.h"

distortion_effect* distortion_effect::Instance = nullptr;

void distortion_effect::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
}

// The check keeps a duplicate that removes itself from clearing the pointer to the registered one.
void distortion_effect::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void distortion_effect::playEffect() {
    if (Effect) Effect->SetActive(true);
    Invoke("StopEffect", _stopAfter);
}

void distortion_effect::StopEffect() {
    if (Effect) Effect->SetActive(false);
}

void distortion_effect::PlayAt(const glm::vec3& where) {
    if (!Instance) return;
    Instance->transform().SetPosition(where);
    Instance->playEffect();
}
