/*
 * Reads the health component found on this object or its parents once in Start and keeps that
 * value as the full mark. Update then sets the fill to current health over that mark and turns the
 * canvas, doing neither while the canvas is missing or inactive.
 */
#include "game/mission/HeathBarControler.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ai/HealthScript.h"
#include "engine/core/GameObject.h"
#include "game/mission/FloatingBar.h"

void HeathBarControler::Start() {
    bot_ = GetComponentInParent<engine::HealthScript>();
    if (bot_) maxHealth = bot_->health;
}

void HeathBarControler::Update() {
    engine::GameObject* canvas = healthCanvas.get();
    if (!canvas || !canvas->activeInHierarchy()) return;
    if (healthBar && bot_ && maxHealth > 0) healthBar->fillAmount = bot_->health / maxHealth;
    FacePlayer(*canvas);
}

void HeathBarControler::FacePlayer(engine::GameObject& canvas) const {
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) return;
    const glm::vec3 toPlayer = player->transform().position() - canvas.transform().position();
    // A player at the canvas's own position gives no direction to normalise, so the last rotation
    // stays.
    if (glm::length(toPlayer) < 1e-4f) return;
    canvas.transform().SetRotation(glm::quatLookAtLH(glm::normalize(toPlayer), glm::vec3(0, 1, 0)));
}
