/*
 * Gives a story bot its starting health, keeps its floating bar in step with HealthScript and
 * carries out the effects around its death when told to. Awake sets the health first and reads the
 * bar's full value later through a delayed message. Update then divides the current health by that
 * value while the bar is showing.
 */
#include "game/mission/AIWrapperScript.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/DifficultySetting.h"
#include "game/mission/FloatingBar.h"
#include "game/mission/HealthScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

constexpr float kHealthBarSeconds = 2;
constexpr float kGunLifetime = 5;
constexpr float kBossDroneDamage = 1000;

/// Health of a story bot: 100 more per mission, from 150..199 at the first; past 1000 a random
/// 500..999 instead.
float SoloHealth(int mission) {
    // Range leaves out its upper bound. Mission 3 gives 50..99 + 300 + 100, so 450..499; mission 8
    // tops out at 999, and from mission 9 on the sum passes 1000 and the other band takes over.
    const int health = engine::Random::Range(50, 100) + mission * 100 + 100;
    if (static_cast<float>(health) > 1000.0f) return static_cast<float>(engine::Random::Range(500, 1000));
    return static_cast<float>(health);
}

}  // namespace

void AIWrapperScript::Awake() {
    DifficultySetting::ApplyTo(gameObject());
    playerHealthHandler = GetComponent<HealthScript>();
    if (isSolo && playerHealthHandler) {
        const auto* holder = MMDataPersistenceHolderScript::Instance;
        playerHealthHandler->health = SoloHealth(holder ? holder->selectedMission : 0);
    }
    // A health change within this 1.5 s still counts towards the full bar. Invoke finds the method
    // by name, so a renamed one must be changed here and in VASK_MESSAGES.
    Invoke("SetHealthStatus", 1.5f);
}

void AIWrapperScript::Update() {
    if (!hBar || !HBCanvas || !HBCanvas->activeInHierarchy() || !playerHealthHandler) return;
    hBar->fillAmount = playerHealthHandler->health / maxAmount;
    if (hBar->fillAmount <= 0) HBCanvas->SetActive(false);
}

void AIWrapperScript::OnDisable() {
    // Update stops with the component, so a bar left showing would no longer follow the health.
    if (HBCanvas) HBCanvas->SetActive(false);
}

void AIWrapperScript::SetHealthStatus() {
    if (playerHealthHandler) maxAmount = currentHealth = playerHealthHandler->health;
}

void AIWrapperScript::EnablingPlayerHBCanvas() {
    if (HBCanvas) HBCanvas->SetActive(true);
    Invoke("AutoDisableCanvas", kHealthBarSeconds);
}

void AIWrapperScript::AutoDisableCanvas() {
    if (HBCanvas) HBCanvas->SetActive(false);
}

void AIWrapperScript::CoinExplosionEffect() {
    if (coinExplosion && coinSpawnPoint)
        engine::Instantiate(coinExplosion, coinSpawnPoint->transform().position(),
                            coinSpawnPoint->transform().rotation());
}

void AIWrapperScript::DropEnemyGun() {
    if (engine::GameObject* gun = enemyWeapon.get()) {
        if (auto* body = gun->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
        // Detached from the bot, the gun falls on its own and no longer moves with the body.
        gun->transform().SetParent(nullptr);
        // Removal is only scheduled here, five seconds ahead, so the gun can still change layer
        // and, in a story mission, be hidden below.
        DestroyEnemyWeapon();
        ChangeLayers(*gun, 0);
    }
    ChangeEnemyLayer();
    if (isSolo && enemyWeapon) enemyWeapon->SetActive(false);
}

void AIWrapperScript::ChangeEnemyLayer() {
    if (Enemy) ChangeLayers(*Enemy, 0);
}

void AIWrapperScript::ChangeLayers(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (engine::Transform* child : go.transform().children()) ChangeLayers(child->gameObject(), layer);
}

void AIWrapperScript::DestroyEnemyWeapon() {
    engine::Destroy(enemyWeapon.get(), kGunLifetime);
}

void AIWrapperScript::DestroyBossDrone() {
    // The drone is a flying mine: its mine behaviour goes off when its strength is used up.
    if (bossDrone) bossDrone->SendMessage("DoDamage", kBossDroneDamage);
}

void AIWrapperScript::EnableSmokeOnLastEnemy() {
    if (smokeHolder.empty()) return;
    // The upper bound is exclusive, so three entries give an index of 0 to 2. The check for an
    // empty list must come first, as there would be no valid index.
    const auto& smoke =
        smokeHolder[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(smokeHolder.size())))];
    if (smoke) smoke->SetActive(true);
}

void AIWrapperScript::MapMarkerDisabler() {
    if (mapMarker) mapMarker->SetActive(false);
}
