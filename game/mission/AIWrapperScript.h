#pragma once
// The game's wrapper on every bot: health scaled by the mission, the floating health bar, the coin
// burst, dropping or hiding the bot's gun, the boss drone, smoke on the last enemy, the map marker
// and the bot's role flags.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/mission/FloatingBar.h"

namespace engine {
class GameObject;
}
class HealthScript;

class AIWrapperScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> HBCanvas;  ///< the floating health bar
    engine::Ref<FloatingBar> hBar;             ///< the filled bar inside it
    float maxAmount = 100;                     ///< health at a full bar
    float currentHealth = 100;
    engine::Prefab coinExplosion;  ///< coin burst effect
    engine::Ref<engine::GameObject> coinSpawnPoint;
    std::vector<engine::Ref<engine::GameObject>> smokeHolder;  ///< one is lit when the last enemy dies
    bool isSolo = false;        ///< bot of a story mission: health scales with the mission
    bool isFCompanion = false;  ///< the player's companion: never counted as a kill
    bool isBoss = false;        ///< no weapon pickup; its death wins the mission
    engine::Ref<engine::GameObject> bossDrone;
    engine::Ref<engine::GameObject> mapMarker;
    engine::Ref<engine::GameObject> enemyWeapon;  ///< the bot's gun model
    engine::Ref<engine::GameObject> Enemy;        ///< the bot's body (for layer changes)

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// The bar's full value becomes the health the bot has now.
    void SetHealthStatus();
    /// Show the health bar for 2 s.
    void EnablingPlayerHBCanvas();
    void AutoDisableCanvas();
    void CoinExplosionEffect();
    /// Let the gun fall from the dead bot (hidden at once in a story mission).
    void DropEnemyGun();
    /// Put the body out of the bullets' way: layer 0.
    void ChangeEnemyLayer();
    static void ChangeLayers(engine::GameObject& go, int layer);
    void DestroyEnemyWeapon();
    void DestroyBossDrone();
    void EnableSmokeOnLastEnemy();
    void MapMarkerDisabler();

    VASK_MESSAGES(engine::Component, engine::Msg("SetHealthStatus", &AIWrapperScript::SetHealthStatus),
                  engine::Msg("AutoDisableCanvas", &AIWrapperScript::AutoDisableCanvas))

private:
    engine::Ref<HealthScript> playerHealthHandler;
};
