#pragma once
// A firearm the player holds: reads the fire, aim and reload controls, moves the model between its
// hip, aim and lowered poses, zooms the cameras, fires through the ray firer, counts rounds and
// reloads. Only the equipped weapon's object is active, so only one gun runs at a time.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class ParticleSystem;
}  // namespace engine

class playercontroller;
class raycastfire;
class weaponselector;

class genericShooter : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    bool ShotGun = false;                                        ///< one "Reload" trigger per missing shell
    float fireRate = 0.5f;                                       ///< seconds between shots
    glm::vec3 normalposition{0}, aimposition{0}, retractPos{0};  ///< model at hip / aiming / lowered
    engine::Ref<engine::GameObject> Scope;                       ///< scope overlay, shown while aiming
    engine::Ref<engine::GameObject> model;  ///< the gun's model: turned by the pose, hidden by the scope
    float aimFOV = 45, normalFOV = 65;      ///< main camera field of view, degrees
    float weaponaimFOV = 20, weaponnormalFOV = 32;  ///< weapon camera field of view
    float speed = 1;                                ///< pose speed, metres per second
    glm::vec3 runposition{0}, runrotation{0};       ///< sprinting: place, model turn (Euler)
    glm::vec3 hiprotation{0};  ///< the model's turn at the hip (Euler); it is straight when aiming
    engine::Ref<engine::Animator> GunAnim;           ///< "Fire", "Reload", "Ready", "Idle"
    engine::Ref<engine::Animator> GunMovementAnim;   ///< "Switch"
    engine::Ref<engine::AudioSource> myAudioSource;  ///< reload, ready and empty sounds
    engine::Ref<engine::AudioSource> fireAudioSource;
    Clip emptySound, fireSound, readySound, reloadSound;
    int projectilecount = 1;  ///< rays per shot
    float spreadNormal = 0.08f, spreadAim = 0.02f;
    float force = 500;     ///< impulse per bullet
    float damage = 50;     ///< per bullet
    float range = 100;     ///< ray length, metres
    engine::Prefab shell;  ///< ejected cartridge
    engine::Ref<engine::GameObject> shellPos;
    float shellejectdelay = 0;  ///< seconds after the shot
    int ammo = 200;             ///< reserve rounds
    int currentammo = 20;       ///< rounds in the magazine; its authored value is the magazine size
    int clipSize = 20;          ///< overwritten with currentammo when the gun starts
    engine::Ref<engine::GameObject> muzzle;  ///< muzzle flash object
    engine::Ref<engine::ParticleSystem> muzzlesmoke;
    engine::Ref<engine::Camera> weaponcamera;                     ///< draws the weapon model
    engine::Ref<engine::GameObject> grenadethrower, meleeweapon;  ///< grenade arm, health-kit arm
    engine::Ref<engine::GameObject> rayfirer, player;             ///< ray firer carrier; the player
    float ReloadTime = 3;                                         ///< whole reload, seconds

    // Run-time state.
    float lastShot = 0;                        ///< time of the last accepted fire call
    float inaccuracy = 0.02f;                  ///< current spread
    float nextField = 0, weaponnextfield = 0;  ///< camera zoom targets
    glm::vec3 wantedrotation{0};               ///< target local rotation (Euler), always zero
    float multiplier = 3;                      ///< rotation speed factor
    bool isDemRun = false;                     ///< the run pose was shown
    bool canaim = true, canfire = true, canreload = true;
    bool retract = false;  ///< lowered for a side action
    bool isreloading = false;
    engine::Ref<raycastfire> weaponfirer;  ///< the ray firer on `rayfirer`
    engine::Ref<raycastfire> rFire;        ///< first ray firer of the scene: automatic-fire request
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;

    /// One shot if the interval allows.
    virtual void fire();
    /// Start a reload if allowed; always refresh the HUD figures.
    void reload();
    /// Make the gun ready: ballistics into the ray firer, ready sound and animation.
    void onstart();
    /// Put the weapon away (switch animation).
    virtual void doRetract();
    /// Make the weapon ready again.
    void doNormal() { onstart(); }

    void Awake() override;
    void OnEnable() override;
    /// A gun put away takes its scope view down with it.
    void OnDisable() override;
    void Start() override;
    void Update() override;

    VASK_MESSAGES(engine::Component, engine::Msg("doRetract", &genericShooter::doRetract),
                  engine::Msg("doNormal", &genericShooter::doNormal))

protected:
    enum class GunPose { Aim, Hip, Run };

    /// The model has turned back to rest (local rotation is the identity).
    bool AtRest() const;
    /// The fire control is held.
    static bool FireHeld();
    /// The ray firer asks for automatic fire.
    bool AutoFireRequested() const;
    bool PlayerRunning() const;
    /// What one accepted shot does.
    virtual void Shoot();
    /// Ready animation and sound.
    virtual void PlayReady();
    /// Reload animation.
    virtual void PlayReload();
    /// Whole reload and the share of it after which the magazine is exchanged.
    virtual float ReloadLength() const { return ReloadTime; }
    virtual float ExchangeShare() const { return 0.5f; }
    /// After the magazine was refilled.
    virtual void OnMagazineExchanged() {}
    /// The pose chosen this frame (not called while lowered).
    virtual void OnPose(GunPose pose) { (void)pose; }
    /// Take a round and eject its shell; low ammo at half a magazine; reload when empty.
    void SpendRound(const engine::Ref<engine::GameObject>& shellPoint, bool checkLowAmmo);
    /// Play `clip` once on `source` when the sound manager is there.
    bool PlaySound(engine::AudioSource* source, const Clip& clip);
    /// The shot's report on `source`; a heard shot ducks the music under the fight.
    void PlayFireSound(engine::AudioSource* source);
    /// The ray firer's shot, its tracer starting at `muzzlePoint`.
    void FireRay(const engine::Ref<engine::GameObject>& muzzlePoint);
    engine::Routine flashthemuzzle(engine::Ref<engine::GameObject> flash);
    engine::Routine ejectshell(float delay, engine::Ref<engine::GameObject> point);

private:
    void CopyBallistics();
    void Zoom(float dt);
    void SideActions();
    void setThrowGrenade();
    void setMelee();
    engine::Routine EndSideAction(float seconds, engine::Ref<engine::GameObject> arm);
    void ChoosePose(float step);
    void AimPose(float step);
    void HipPose(float step);
    /// Show or take down the scope view; through the scope the gun's own model is out of sight.
    void ShowScope(bool on);
    void MoveModel(const glm::vec3& target, float maxDelta);
    void TurnToRest(float step);
    /// Swing the model towards `modelTurn_`; the gun's own rotation, which gates a shot, stays put.
    void TurnModel(float dt);
    void HandleEmptyMagazine();
    void TriggerFire();
    void ShowHud();
    void showAIM(bool show);
    engine::Routine setreload();
    engine::Routine ShotGunReload(int loaded);

    glm::vec3 modelTurn_{0};  ///< the model's turn this frame heads for (Euler)
};
