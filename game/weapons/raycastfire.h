#pragma once
// The player's hit-scan firer at the eye: every bullet and knife stroke is a ray from here. It
// reports hits (damage, headshots, floating numbers) and, every frame, whether the centre of the
// screen rests on an enemy (crosshair colour and automatic fire).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class HitBox;
class Animator;
class GameObject;
struct RaycastHit;
}  // namespace engine

class GameManagerScript;
class HitMarker;

class raycastfire : public engine::Component {
public:
    static constexpr int kEnemyLayer = 14;
    static constexpr int kCompanionLayer = 24;

    float force = 500;                              ///< impulse into a hit body, per bullet
    float damage = 50;                              ///< damage per bullet
    float range = 100;                              ///< ray length, metres
    unsigned mask = ~0u;                            ///< layers the rays hit
    int projectilecount = 1;                        ///< rays per shot (shotgun pellets)
    float inaccuracy = 0.1f;                        ///< largest sideways offset of a ray, per axis
    engine::Prefab lineprefab;                      ///< bullet tracer carrying a line renderer
    engine::Ref<engine::GameObject> currentmuzzle;  ///< muzzle of the last gun fired: tracer start
    engine::Prefab impactnormal, impactconcrete, impactwood, impactblood, impactwater, impactmetal,
        impactglass, impactnodecal;                ///< bullet impacts by surface tag
    engine::Prefab impactmelee, impactmeleeBlood;  ///< knife impacts without / with blood
    engine::Ref<GameManagerScript> GM;             ///< mission controller, found on wake
    int playerID = 0;                              ///< this shooter in the enemies' hit record
    bool isAutoFire = false;                       ///< automatic fire switched on
    bool startFire = false;                        ///< automatic fire request: the centre is on an enemy
    engine::Ref<engine::Animator> crossHair;       ///< crosshair; boolean "isFire"
    bool isFireBtnPressed = false;                 ///< the fire control is held (written by the gun)
    bool isOneHS = false;                          ///< a headshot less than 1.5 s ago
    engine::Ref<HitMarker> hitMarker;              ///< the crosshair's hit marker (set by the HUD)

    /// Cast `projectilecount` bullet rays with the current ballistic values.
    void fire();
    /// One knife ray: 3 m, 1000 damage, fixed spread.
    void fireMelee();
    /// A second headshot bonus is allowed again.
    void AutoIsOneHSDisabler();

    void Awake() override;
    void Update() override;

    VASK_MESSAGES(engine::Component, engine::Msg("AutoIsOneHSDisabler", &raycastfire::AutoIsOneHSDisabler))

private:
    glm::vec3 SpreadDirection(float spread) const;
    void FireBullet();
    void ScoreHeadshot(engine::GameObject& hit);
    void RecordHitter(engine::GameObject& hit);
    /// The bullet's damage on `target`: a mine's wear, and the hit marker for a soldier it struck
    /// alive (a kill when it fell to this bullet).
    void Strike(engine::GameObject& target);
    /// The crosshair's marker for a strike on a living bot's box: a kill, a headshot or a hit.
    void MarkHit(const engine::HitBox& box);
    void DrawTracer(const glm::vec3& end);
    /// Place an impact at the hit, up along the normal, turned at random, under the hit object.
    static void PlaceImpact(const engine::Prefab& impact, const engine::RaycastHit& hit);
    const engine::Prefab* BulletImpactFor(const engine::GameObject& hit) const;
    void WatchCentre();
};
