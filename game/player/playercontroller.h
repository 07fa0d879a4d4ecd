#pragma once
// The player of a mission: walks, runs, crouches and jumps on the virtual joystick and buttons,
// falls under gravity, loses health to hits and hard landings, regains it over time, and leaves a
// body behind when it dies.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
class CharacterController;
class GameObject;
}  // namespace engine

class raycastfire;

class playercontroller : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    bool respondstoInput = true;               ///< false: no horizontal movement
    engine::Ref<engine::GameObject> mycamera;  ///< the look camera; its yaw is "forward"
    float jumpHeight = 2;                      ///< upward speed of a jump, m/s
    float jumpinterval = 1.5f;                 ///< seconds between jumps
    float maxhitpoints = 1000, hitpoints = 1000;
    float playerHealthDiveder = 10;                     ///< the health number shows hitpoints divided by this
    float regen = 100;                                  ///< health regained per second below maximum
    engine::Ref<engine::Text> healthtext;               ///< health number
    std::vector<engine::Ref<engine::Image>> healthBar;  ///< filled to hitpoints / maxhitpoints
    std::vector<Clip> hurtsounds;                       ///< entry 0 holds the last one played
    engine::Ref<engine::Animator> damageScreen;         ///< hit and death overlay: "isHit", "isDeath"
    engine::Ref<engine::GameObject> recoilCamera;       ///< carrier of the pitch look
    float gravity = 20;                                 ///< m/s² in the air
    float normalspeed = 4, runspeed = 8, crouchspeed = 1;
    float normalHeight = 2, crouchHeight = 1;  ///< capsule height standing / crouched
    float camerahighposition = 1.75f, cameralowposition = 0.9f;
    bool crouching = false;
    float dampTime = 2;                                ///< damping of the "speed" animator parameter
    bool running = false;                              ///< running this frame (the guns read it)
    bool canrun = true;                                ///< false while crouched
    bool isRun = false;                                ///< sprint toggle of the gameplay UI
    float falldamage = 0;                              ///< fall damage factor
    float falltreshold = 2;                            ///< air time above which a landing hurts, s
    engine::Prefab Deadplayer, TDM_Deadplayer;         ///< body left behind in solo / team match
    engine::Ref<engine::GameObject> weaponroot, head;  ///< carriers of the weapon and head animators
    unsigned mask = ~0u;                               ///< layers tested above the head before standing
    engine::Ref<engine::AudioSource> myAudioSource;    ///< looping footsteps
    engine::Ref<engine::AudioSource> myAudioSource2;   ///< one-shot jump, landing and hurt sounds
    Clip walkloop, runloop, crouchloop, jumpclip, landclip;
    engine::Ref<raycastfire> rFire;  ///< its playerID names the player in a team match
    engine::Ref<engine::GameObject> reloadingTM, lowAmmoTM;  ///< reloading / low-ammo indicators
    engine::Ref<engine::Animator> crossHair;                 ///< boolean "isWalk"

    // Run-time state.
    float speed = 0;             ///< current ground speed
    glm::vec3 moveDirection{0};  ///< velocity, m/s
    float airTime = 0;
    float nextjump = 0.5f;  ///< no jump before this time
    bool prevGrounded = true;
    float nextcheck = 0;               ///< no landing sound before this time
    float cameranextposition = 1.75f;  ///< camera height target
    glm::vec3 localvelocity{0};        ///< capsule velocity in the player's own frame

    /// A hit: a hurt sound and the hit flash unless footsteps play, then the health drops.
    void Damage(float damage);
    /// A gun started (true) or finished (false) reloading: hide the other indicator.
    void IsReloading(bool toSet);
    /// Show or hide the low-ammo indicator.
    void IsLowAmmo(bool toSet);
    /// Toggle crouching when there is room above the head.
    void crouchcheck();

    void Awake() override;
    void Start() override;
    void Update() override;

    VASK_MESSAGES(engine::Component, engine::Msg("Damage", &playercontroller::Damage))

private:
    void ReadDirection();
    void UpdateGrounded();
    void UpdateAirborne();
    void TryJump();
    void UpdateFootsteps();
    void UpdateSpeed();
    bool WantsRun() const;
    bool Die();
    void FallInMatch(const glm::vec3& position, const glm::quat& rotation);
    void MoveCamera();
    void UpdateAnimators();
    void OnGroundChanged(bool grounded);
    void ShowHealth();
    void SetJump(bool on);
    void PlayOneShot(const Clip& clip);

    engine::Ref<engine::CharacterController> capsule_;
    engine::Ref<engine::Animator> weaponAnimator_, headAnimator_;
    glm::vec3 forward_{0, 0, 1}, right_{1, 0, 0};
    glm::vec3 desired_{0};
};
