#include "game/mission/LandMineHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/mission/GameManagerScript.h"

namespace {

constexpr float kContactDamage = 80;  ///< what stepping on a mine costs the player

}  // namespace

void LandMineHandler::DoDamage(float d) {
    damage -= d;
    if (damage <= 0) Explode(landMineDestroyedExplosion);
}

void LandMineHandler::OnTriggerEnter(engine::Collider& other) {
    if (isDroneFireSFX || !other.gameObject().CompareTag("Player")) return;
    engine::GameObject& player = other.gameObject();
    Explode(onCollisionExplosion);
    if (GameManagerScript::Instance) GameManagerScript::Instance->DoPlayerExplosionShake();
    player.SendMessageUpwards("Damage", kContactDamage);
}

void LandMineHandler::Explode(const engine::Prefab& blast) {
    // A mine goes off once, however many hits land in the frame it dies.
    if (exploded_) return;
    exploded_ = true;
    if (blast) engine::Instantiate(blast, transform().position(), transform().rotation());
    engine::Destroy(&gameObject());
}
