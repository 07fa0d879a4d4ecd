#pragma once
// A bot's brain. It looks (a view cone, a view distance, line of sight by ray cast), listens for
// gunshots and feels hits; it picks the nearest visible hostile, closes to its preferred range over
// the navmesh, strafes, shoots in bursts with an aim error that settles while the target stays in
// view, and falls back to cover to crouch, reload and peek. With nobody to fight it patrols,
// searches or wanders — or, in a squad, keeps its place in the captain's formation.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/ai/AimError.h"
#include "engine/ai/BotSkill.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class FormationFollower;
class GameObject;
class GunScript;
class HealthScript;
class NavAgent;
class TargetScript;

enum class IdleBehaviour { Patrol, Search, Wander };

/// How a bot of one AI behaviour type fights.
struct CombatStyle {
    float preferredRange;    ///< metres it closes to (or backs off to)
    float coverBelowHealth;  ///< share of its health under which it looks for cover
    float reactionTime;      ///< seconds from spotting someone to the first shot
    float strafeSpeed;       ///< m/s while fighting
    float aimScale;          ///< multiplies the aim error
};

class AIBaseScript : public Component {
public:
    enum class State { Idle, Engage, TakeCover, Investigate };

    IdleBehaviour idleBehaviour = IdleBehaviour::Search;
    /// 0 rifleman, 1 aggressive (closes in, seldom hides, reacts fast), 2 cautious (fights from
    /// cover), 3 marksman (keeps its distance, shoots straighter).
    int aiType = 0;
    float viewAngle = 140;    ///< width of the view cone, degrees
    float viewDistance = 45;  ///< metres
    float eyeHeight = 1.6f;   ///< above the object's origin, standing
    float crouchDrop = 0.6f;  ///< how much lower eye, chest and upper body are when crouched
    float turnSpeed = 300;    ///< degrees per second while facing a foe
    float runSpeed = 3.5f;
    float walkSpeed = 1.8f;
    float wanderRadius = 10;
    unsigned sightMask = ~0u;  ///< what blocks sight (level geometry) and what is seen (hit boxes)
    std::vector<glm::vec3> patrolPoints;
    Ref<GameObject> upperBody;  ///< the part lowered when crouching (carries the hit boxes)
    AimError aim;
    BotSkill skill;  ///< aim and reaction (its gun carries the burst)

    static CombatStyle StyleOf(int aiType);

    State state() const { return state_; }
    /// The foe chosen last (seen now or a few seconds ago).
    TargetScript* target() const;
    bool crouched() const { return crouched_; }
    glm::vec3 EyePosition() const;
    /// Half-angle of the error cone of a shot at the current target now, degrees.
    float CurrentAimError() const;
    /// Whether `other` can be seen from the eye: in range, in the view cone (unless `anyDirection`),
    /// and not hidden behind anything.
    bool CanSee(const TargetScript& other, bool anyDirection) const;

    /// A gunshot of `team` rang out at `position`.
    void Hear(const glm::vec3& position, int team);
    /// A bullet struck: look round for who fired.
    void NoticeHit();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Perceive();
    TargetScript* NearestVisibleHostile(bool anyDirection) const;
    void See(TargetScript& foe);
    void LoseSight();
    void EnterEngage();
    void UpdateEngage(float dt);
    void Reposition();
    bool TryTakeCover();
    void UpdateCover(float dt);
    void Hide();
    void LeaveCover();
    void Investigate(const glm::vec3& point);
    void UpdateIdle();
    glm::vec3 NextIdleDestination();
    bool SearchPoint(glm::vec3& point) const;
    void TryShoot(float dt);
    void MoveTo(const glm::vec3& point, float speed);
    bool Arrived(float tolerance) const;
    void SetCrouched(bool on);
    void FaceTowards(const glm::vec3& point, float dt);
    int team() const;
    float HealthShare() const;

    enum class CoverPhase { Moving, Hiding, Peeking };

    Ref<TargetScript> self_;
    Ref<HealthScript> health_;
    Ref<GunScript> gun_;
    Ref<NavAgent> agent_;
    Ref<FormationFollower> follower_;
    Ref<TargetScript> target_;
    State state_ = State::Idle;
    CoverPhase coverPhase_ = CoverPhase::Moving;
    glm::vec3 home_{0};
    glm::vec3 lastSeen_{0};
    glm::vec3 investigatePoint_{0};
    glm::vec3 coverSpot_{0};
    float startHealth_ = 100;
    float standingAimHeight_ = 1.3f;
    float thinkTimer_ = 0;
    float actionTimer_ = 0;
    float reactionLeft_ = 0;
    float coverCooldown_ = 0;
    float timeInView_ = 0;
    float unseenFor_ = 0;
    int peeksLeft_ = 0;
    std::size_t patrolIndex_ = 0;
    bool targetVisible_ = false;
    bool crouched_ = false;
};

}  // namespace engine
