/*
 * Hides the UI groups when enabled and gives them back at the end, with animation events driving
 * the steps between. EnableFadeIn shows the fade effect and schedules DisableRoot, which restores
 * the UI, shows the tag and turns the root off.
 */
#include "game/cutscenes/BossCutSceneHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kHandBackSeconds = 1;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void BossCutSceneHandler::OnEnable() {
    if (DisableUI) SetUI(0, false);
}

void BossCutSceneHandler::SetUI(float alpha, bool takesInput) {
    for (const auto& group : UI) {
        engine::CanvasGroup* g = group.get();
        if (!g) continue;
        g->alpha = alpha;
        g->interactable = takesInput;
        g->blocksRaycasts = takesInput;
    }
}

void BossCutSceneHandler::PlayVO() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void BossCutSceneHandler::EnableFadeIn() {
    SetActive(fadeInEffect, true);
    Invoke("DisableRoot", kHandBackSeconds);
}

void BossCutSceneHandler::DisableRoot() {
    // Runs even with DisableUI off, so the groups end at alpha 1 and take input whatever state
    // they had before.
    SetUI(1, true);
    SetActive(bossIsComingTag, true);
    SetActive(rootObj, false);
}
