#pragma once
// Plays the human player like a bot would, through the virtual controls a person uses: it looks for
// enemies it can actually see (a view cone, a view distance, nothing in between), turns the view onto
// them with the bots' aim error, holds fire once on target after a reaction time, reloads in quiet
// moments and walks the navmesh towards where an enemy was last seen or where enemies come in. With
// no enemy in view it heals with a health kit when hurt badly and walks over the pickups it sees.
// Two or more enemies close together in throwing range get a grenade lobbed at them, and an enemy
// within arm's reach gets the knife. The mission's objective it plays as its HUD shows it
// (AutoplayObjective): to the marker, and there it stays for as long as the objective asks.
// It lives on an object that survives scene loads and takes over whichever player the scene has.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/ai/AimError.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/AutoplayObjective.h"

namespace engine {
class GameObject;
class TargetScript;
}  // namespace engine

class camerarotate;
class weaponselector;
class playercontroller;
class playerrotate;

class AutoplayPilot : public engine::Component {
public:
    engine::AimError aim;       ///< the bots' error model
    float viewDistance = 45;    ///< metres
    float viewAngle = 140;      ///< width of the view cone, degrees
    float turnSpeed = 240;      ///< fastest turn of the view, degrees per second
    float engageRange = 12;     ///< metres it closes to before it holds and strafes
    float memorySeconds = 5;    ///< how long an enemy out of sight is still hunted
    float aimBeyond = 8;        ///< metres beyond which it aims down the sights
    float burstLength = 0.45f;  ///< seconds of fire held per burst
    float burstPause = 0.25f;   ///< seconds between bursts
    float healBelow = 0.45f;    ///< share of full health under which it uses a kit in a quiet moment
    float pickupGiveUp = 8;     ///< seconds it walks towards one pickup before it leaves it
    float throwSpacing = 8;     ///< seconds at least between two grenades

    /// After every Update, so the look components have applied this frame's turn.
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool TakeOver();
    void Perceive();
    engine::TargetScript* NearestVisibleEnemy(bool anyDirection) const;
    bool CanSee(const engine::TargetScript& other, bool anyDirection) const;
    glm::vec3 Mark(const engine::TargetScript& foe) const;
    void PickAimPoint(const engine::TargetScript& foe);
    static bool Tough(const engine::TargetScript& foe);
    void Look(const glm::vec3& point, float dt);
    void Shoot(float dt);
    void Walk(float dt);
    void Steer(const glm::vec3& goal, float dt);
    void Strafe(float dt);
    void StandStill();
    void ScanRound(float dt);
    /// The bomb is going down: the player's hands are on it.
    static bool Planting();
    void TopUp();
    void HealWhenQuiet();
    /// A pickup it can see and has not given up on.
    const engine::GameObject* PickupInSight();
    glm::vec3 NextHuntGoal();
    glm::vec3 Eye() const;
    glm::vec3 ViewForward() const;
    bool Hurt() const;
    /// Two or more enemies together where a grenade can reach: start aiming a throw.
    void PlanThrow(float dt);
    /// Lob the view towards the throw point; throw once it is there.
    void AimThrow(float dt);
    int EnemiesAround(const glm::vec3& point) const;
    /// Strike with the knife when the enemy is within reach; back to the gun when none is.
    void UseKnife(float dt);

    AutoplayObjective objective_;
    engine::Ref<engine::GameObject> player_;
    engine::Ref<playercontroller> controller_;
    engine::Ref<playerrotate> yaw_;
    engine::Ref<camerarotate> pitch_;
    engine::Ref<weaponselector> selector_;
    engine::Ref<engine::TargetScript> target_;
    std::vector<glm::vec3> spawnPoints_;  ///< where enemies come in: the hunt's goals
    std::vector<glm::vec3> route_;
    std::size_t routeIndex_ = 0;
    glm::vec3 routeGoal_{0};
    glm::vec3 aimPoint_{0};
    glm::vec3 lastSeen_{0};
    glm::vec3 lastPosition_{0};
    glm::vec3 throwPoint_{0};
    std::size_t huntIndex_ = 0;
    float thinkTimer_ = 0;
    float timeInView_ = 0;
    float reactionLeft_ = 0;
    float unseenFor_ = 1e9f;
    float hurtFor_ = 0;
    float lastHealth_ = 0;
    float strafeTimer_ = 0;
    float strafeSide_ = 1;
    float stuckFor_ = 0;
    float burstTimer_ = 0;
    float throwWait_ = 0;
    float throwAimFor_ = 0;
    float knifeIdle_ = 0;
    bool visible_ = false;
    bool goesForHead_ = false;                ///< this enemy: aimed at the head once settled, else the chest
    engine::Ref<engine::GameObject> pickup_;  ///< the pickup it walks to
    float pickupFor_ = 0;                     ///< seconds spent on it
    glm::vec3 leftPickupAt_{1e9f};            ///< where the pickup it gave up on lies
    bool throwAim_ = false;                   ///< the view is on a lob
    bool thrown_ = false;                     ///< the throw is asked for; the hand has still to let go
};
