/*
 * Runs a held gun frame by frame: zoom, poses, grenade and health-kit actions, reloading and
 * firing. Update fixes the order: ChoosePose settles canfire, the spread and the fields of view to
 * head for, HandleEmptyMagazine may take canfire away again, and TriggerFire acts on the result. A
 * shot goes through fire, Shoot, FireRay and SpendRound, which starts a reload when the magazine
 * runs empty. Reloads and side actions wait in coroutines that share isreloading, canaim, canfire
 * and retract with Update.
 */
#include "game/weapons/genericShooter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/player/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace {

constexpr float kGrenadeSpacing = 1;  // seconds between two throws
constexpr float kGrenadeThrowTime = 1.2f;
constexpr float kShellLoadTime = 0.5f;  // per shell of a shell-by-shell reload
constexpr float kMuzzleFlashTime = 0.05f;
constexpr float kZoomRate = 2;
// The model swings between its poses this fast: a player who fires out of a sprint sees the gun
// come up with the shot, and one who aims sees it straighten onto the sights.
constexpr float kModelTurnRate = 10;

// Returns null when no active object has a raycastfire. Awake keeps the result as rFire, which
// serves AutoFireRequested; the shots themselves go through weaponfirer.
raycastfire* FirstRayFirer() {
    for (const auto& object : engine::World::Current().objects())
        if (object->activeInHierarchy())
            if (auto* firer = object->GetComponent<raycastfire>()) return firer;
    return nullptr;
}

void Trigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

engine::Input& Controls() {
    return engine::Input::Current();
}

}  // namespace

// The links found here may stay unset, so code that uses them tests them first.
void genericShooter::Awake() {
    if (rayfirer) weaponfirer = rayfirer->GetComponent<raycastfire>();
    if (player) {
        playercontrol = player->GetComponent<playercontroller>();
        inventory = player->GetComponent<weaponselector>();
    }
    rFire = FirstRayFirer();
}

void genericShooter::OnEnable() {
    if (muzzle) muzzle->SetActive(false);
    reload();
    // The magazine exchange of that reload still runs, but the gun is ready at once.
    isreloading = false;
}

// A gun put away while aiming would otherwise leave its overlay on and its model hidden.
void genericShooter::OnDisable() {
    ShowScope(false);
}

void genericShooter::Start() {
    // The starting count becomes the magazine size: a gun set up with 30 rounds refills to at most
    // 30.
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    onstart();
}

void genericShooter::onstart() {
    if (myAudioSource) myAudioSource->Stop();
    if (fireAudioSource) fireAudioSource->Stop();
    CopyBallistics();
    showAIM(false);
    // While isreloading is set, reload() starts nothing new and just refreshes the HUD; canaim is
    // left for setreload to restore.
    if (isreloading) {
        reload();
        return;
    }
    PlayReady();
    canaim = true;
    canfire = true;
    showAIM(true);
}

// Update refreshes the inaccuracy each frame but not the other values, so a later change to
// damage, range, force or projectilecount needs another call.
void genericShooter::CopyBallistics() {
    raycastfire* firer = weaponfirer.get();
    if (firer == nullptr) return;
    firer->inaccuracy = inaccuracy;
    firer->damage = damage;
    firer->range = range;
    firer->force = force;
    firer->projectilecount = projectilecount;
}

void genericShooter::PlayReady() {
    PlaySound(myAudioSource.get(), readySound);
    Trigger(GunAnim, "Ready");
}

void genericShooter::doRetract() {
    Trigger(GunMovementAnim, "Switch");
}

// HandleEmptyMagazine calls this every frame while the magazine is empty and rounds remain in
// reserve. isreloading keeps those calls from starting a second setreload, which would draw on the
// reserve twice.
void genericShooter::reload() {
    if (canreload && !isreloading) {
        StartCoroutine(setreload());
        PlaySound(myAudioSource.get(), reloadSound);
        PlayReload();
        // OnEnable also comes here with a full magazine, and the voice line is left out then.
        if (currentammo != clipSize && SoundManagerScript::Instance)
            SoundManagerScript::Instance->TriggerAtReloadingVO();
    }
    ShowHud();
}

void genericShooter::PlayReload() {
    if (ShotGun)
        StartCoroutine(ShotGunReload(currentammo));
    else
        Trigger(GunAnim, "Reload");
}

// The reload has two waits around the exchange of rounds. If ReloadLength() gave 3 s and
// ExchangeShare() 0.6, the rounds would change after 1.8 s and the gun would be free 1.2 s later.
engine::Routine genericShooter::setreload() {
    if (playercontrol) playercontrol->IsReloading(true);
    canaim = false;
    isreloading = true;
    const float length = ReloadLength();
    co_await engine::WaitForSeconds(length * ExchangeShare());
    // Rounds left in the old magazine are dropped with it.
    const int refill = std::min(clipSize, ammo);
    // With a clipSize of 30 and 50 in reserve, the gun gets 30 and the reserve keeps 20; with 8 in
    // reserve the gun gets 8 and the reserve ends at 0.
    currentammo = refill;
    ammo -= refill;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    OnMagazineExchanged();
    co_await engine::WaitForSeconds(length * (1 - ExchangeShare()));
    canaim = true;
    isreloading = false;
    if (playercontrol) playercontrol->IsReloading(false);
}

// Plays the animation only; setreload changes the counts. The starting count is passed by value,
// so the exchange in the middle does not cut the loop short: 2 of 6 loaded gives four triggers,
// 0.5 s apart.
engine::Routine genericShooter::ShotGunReload(int loaded) {
    for (int shell = loaded; shell < clipSize; ++shell) {
        Trigger(GunAnim, "Reload");
        co_await engine::WaitForSeconds(kShellLoadTime);
    }
}

void genericShooter::ShowHud() {
    weaponselector* selector = inventory.get();
    if (selector == nullptr) return;
    if (selector->clipSizeTM) selector->clipSizeTM->text = std::to_string(clipSize);
    if (selector->ammotext) selector->ammotext->text = std::to_string(currentammo);
}

// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit allows a turn of about 0.16 degrees. fire() holds the shot back until TurnToRest has
// brought the gun that close.
bool genericShooter::AtRest() const {
    const glm::quat q = transform().localRotation();
    return glm::dot(q, glm::quat(1, 0, 0, 0)) > 0.999999f;
}

bool genericShooter::FireHeld() {
    return Controls().button(engine::VirtualButton::Fire1);
}

bool genericShooter::AutoFireRequested() const {
    return rFire && rFire->startFire;
}

bool genericShooter::PlayerRunning() const {
    return playercontrol && playercontrol->running;
}

void genericShooter::fire() {
    const float now = engine::Time::time();
    // With a fireRate of 0.1, a shot at 5.0 s blocks the next until after 5.1 s. As equality also
    // returns, even a fireRate of 0 gives no second shot at the same time value.
    if (now <= lastShot + fireRate) return;
    if (AtRest()) Shoot();
    lastShot = now;
}

void genericShooter::Shoot() {
    StartCoroutine(flashthemuzzle(muzzle));
    FireRay(muzzle);
    PlayFireSound(fireAudioSource.get());
    Trigger(GunAnim, "Fire");
    // This comes last because the final round starts a reload here, and its Reload trigger then
    // follows the Fire trigger.
    SpendRound(shellPos, true);
}

void genericShooter::FireRay(const engine::Ref<engine::GameObject>& muzzlePoint) {
    raycastfire* firer = weaponfirer.get();
    if (firer == nullptr) return;
    firer->currentmuzzle = muzzlePoint;
    firer->fire();
}

void genericShooter::SpendRound(const engine::Ref<engine::GameObject>& shellPoint, bool checkLowAmmo) {
    --currentammo;
    // The count is already lowered and the division drops the remainder: a magazine of 30 warns
    // from 15 rounds left, one of 7 from 3.
    if (checkLowAmmo && currentammo <= clipSize / 2 && playercontrol) playercontrol->IsLowAmmo(true);
    StartCoroutine(ejectshell(shellejectdelay, shellPoint));
    if (currentammo <= 0) reload();
}

bool genericShooter::PlaySound(engine::AudioSource* source, const Clip& clip) {
    // Every sound of a gun obeys the sound manager's switch; without a manager the gun is silent.
    const SoundManagerScript* sound = SoundManagerScript::Instance;
    if (sound == nullptr || !sound->isSound || source == nullptr || !clip) return false;
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetVolume(1);
    source->Play();
    return true;
}

void genericShooter::PlayFireSound(engine::AudioSource* source) {
    // PlaySound returns true only when the sound manager exists, which is why Instance is used
    // here without a test.
    if (PlaySound(source, fireSound)) SoundManagerScript::Instance->HearCombat(transform().position());
}

// The Ref is taken by value so that the coroutine keeps its own copy; a reference could dangle
// once the caller has returned. It is tested again after the wait, as the object may be gone by
// then.
engine::Routine genericShooter::flashthemuzzle(engine::Ref<engine::GameObject> flash) {
    if (muzzlesmoke) muzzlesmoke->Emit(1);
    if (!flash) co_return;
    glm::vec3 euler = flash->transform().localEulerAngles();
    euler.z = engine::Random::Range(0.0f, 360.0f);
    flash->transform().SetLocalEulerAngles(euler);
    flash->SetActive(true);
    co_await engine::WaitForSeconds(kMuzzleFlashTime);
    if (flash) flash->SetActive(false);
}

// The shell and the point are tested after the delay, not before, because either may disappear
// during it. The same goes for the copy after the next frame.
engine::Routine genericShooter::ejectshell(float delay, engine::Ref<engine::GameObject> point) {
    co_await engine::WaitForSeconds(delay);
    if (!shell || !point) co_return;
    engine::Ref<engine::GameObject> copy =
        engine::Instantiate(shell, point->transform().position(), point->transform().rotation());
    co_await engine::NextFrame();
    if (!copy) co_return;
    if (auto* body = copy->GetComponent<engine::Rigidbody>()) {
        body->AddRelativeForce({60, 70, 0});
        body->AddRelativeTorque({500, 20, 800});
    }
    const float turn = glm::radians(engine::Random::Range(-90.0f, 90.0f));
    copy->transform().SetLocalRotation(transform().localRotation() *
                                       glm::angleAxis(turn, glm::vec3(0, 1, 0)));
}

void genericShooter::Update() {
    // A paused game holds the gun still: no shot, reload or pose change until resume. (A scene
    // without gameplay UI, such as the weapon showcase, has no pause.)
    if (GP_UIManagerScript::instance && GP_UIManagerScript::instance->isGamePause) return;
    if (Controls().button(engine::VirtualButton::Reload) && currentammo != clipSize && ammo > 0) reload();
    const float dt = engine::Time::deltaTime();
    const float step = speed * dt;
    // This and Zoom run ahead of ChoosePose, so they use the spread and the zoom targets that the
    // previous frame chose.
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    Zoom(dt);
    if (inventory) inventory->currentammo = currentammo;
    SideActions();
    ChoosePose(step);
    multiplier = 3;
    TurnToRest(step);
    TurnModel(dt);
    HandleEmptyMagazine();
    TriggerFire();
}

// Closes part of the gap each frame instead of moving at a fixed speed: at 0.02 s the share is
// 0.04, so a view of 60 heading for 45 goes to 59.4.
void genericShooter::Zoom(float dt) {
    const float t = kZoomRate * dt;
    if (engine::Camera* main = engine::Camera::main())
        main->fieldOfView = glm::mix(main->fieldOfView, nextField, t);
    if (weaponcamera) weaponcamera->fieldOfView = glm::mix(weaponcamera->fieldOfView, weaponnextfield, t);
}

// Both actions start when their button is released. lastGrenade is kept in the selector, so guns
// sharing one also share the spacing between throws. The Melee button uses a health kit, and is
// ignored at full hit points.
void genericShooter::SideActions() {
    weaponselector* selector = inventory.get();
    const float now = engine::Time::timeSinceLevelLoad();
    if (Controls().buttonUp(engine::VirtualButton::ThrowGrenade) && selector && selector->grenade > 0 &&
        now > selector->lastGrenade + kGrenadeSpacing && GrenadeThrowHandlerScript::AllowsThrow()) {
        if (GrenadeThrowHandlerScript::Instance) GrenadeThrowHandlerScript::Instance->OnGrenadeClick();
        selector->lastGrenade = now;
        setThrowGrenade();
    }
    if (Controls().buttonUp(engine::VirtualButton::Melee) && playercontrol &&
        playercontrol->hitpoints != playercontrol->maxhitpoints && HealthKitHandlerScript::AllowsUse()) {
        if (HealthKitHandlerScript::Instance) HealthKitHandlerScript::Instance->OnHealthKitClick();
        setMelee();
    }
}

void genericShooter::setThrowGrenade() {
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerAtGrenadeThrowVO();
    // While retract is set, ChoosePose lowers the gun and keeps canaim and canfire off, until
    // EndSideAction clears it.
    retract = true;
    canfire = false;
    if (grenadethrower) {
        grenadethrower->SetActive(true);
        grenadethrower->SendMessage("throwstuff");
    }
    StartCoroutine(EndSideAction(kGrenadeThrowTime, grenadethrower));
}

void genericShooter::setMelee() {
    engine::GameObject* arm = meleeweapon.get();
    // An arm that is still active means the last action has not ended; returning here prevents a
    // second EndSideAction for it.
    if (arm == nullptr || arm->activeSelf()) return;
    canfire = false;
    retract = true;
    arm->SetActive(true);
    arm->SendMessage("melee");
    auto* clips = arm->GetComponent<engine::Animation>();
    const engine::AnimationState* first = clips ? clips->defaultState() : nullptr;
    StartCoroutine(EndSideAction(first ? first->length() : 0, meleeweapon));
}

// Has to restore canaim itself: ChoosePose clears it during the retraction and afterwards turns
// just canfire back on.
engine::Routine genericShooter::EndSideAction(float seconds, engine::Ref<engine::GameObject> arm) {
    co_await engine::WaitForSeconds(seconds);
    retract = false;
    canaim = true;
    canfire = true;
    if (arm) arm->SetActive(false);
}

// Retracting overrides all other poses. Otherwise a fire request brings the gun up even on the
// run, though aiming still needs the player not to be running.
void genericShooter::ChoosePose(float step) {
    if (retract) {
        canaim = false;
        canfire = false;
        MoveModel(retractPos, 2 * step);
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
        return;
    }
    const bool running = PlayerRunning();
    if (!running || AutoFireRequested() || FireHeld()) {
        // isDemRun remembers that the run pose was taken, so the Idle trigger is sent at most once
        // on leaving it and not in every hip or aim frame.
        if (isDemRun) {
            // A reload begun on the run plays on to its end: cut short, it would leave the gun
            // rolled over out of sight.
            if (!isreloading) Trigger(GunAnim, "Idle");
            isDemRun = false;
        }
        canfire = true;
        wantedrotation = glm::vec3(0);
        const bool aiming = Controls().button(engine::VirtualButton::Aim) && canaim && !running;
        modelTurn_ = aiming ? glm::vec3(0) : hiprotation;
        aiming ? AimPose(step) : HipPose(step);
        OnPose(aiming ? GunPose::Aim : GunPose::Hip);
    } else {
        canfire = false;
        isDemRun = true;
        HipPose(0);  // the hip's spread, zoom and scope, without moving the model
        MoveModel(runposition, step);
        modelTurn_ = runrotation;
        OnPose(GunPose::Run);
    }
}

void genericShooter::AimPose(float step) {
    inaccuracy = spreadAim;
    MoveModel(aimposition, step);
    ShowScope(true);
    nextField = aimFOV;
    weaponnextfield = weaponaimFOV;
}

void genericShooter::HipPose(float step) {
    inaccuracy = spreadNormal;
    MoveModel(normalposition, step);
    ShowScope(false);
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
}

// Overlay and model swap places, so one is hidden while the other shows. A gun without a Scope
// keeps its model visible when aiming.
void genericShooter::ShowScope(bool on) {
    if (!Scope) return;
    Scope->SetActive(on);
    if (model) model->SetActive(!on);
}

// Moves at most maxDelta and lands exactly on the target: a distance of 0.1 with a maxDelta of
// 0.04 is covered in three calls, the last one shorter. A zero distance returns the target, which
// avoids dividing by it.
void genericShooter::MoveModel(const glm::vec3& target, float maxDelta) {
    const glm::vec3 from = transform().localPosition();
    const glm::vec3 offset = target - from;
    const float distance = glm::length(offset);
    transform().SetLocalPosition(distance <= maxDelta || distance == 0 ? target
                                                                       : from + offset / distance * maxDelta);
}

void genericShooter::TurnToRest(float step) {
    const glm::quat target = engine::Transform::Euler(wantedrotation);
    const float t = std::clamp(step * multiplier, 0.0f, 1.0f);
    transform().SetLocalRotation(glm::slerp(transform().localRotation(), target, t));
}

// Turns the model apart from this object's own rotation, the one AtRest checks. At 0.02 s a frame
// covers 0.2 of the remaining turn, and the clamp stops a long frame from overshooting.
void genericShooter::TurnModel(float dt) {
    if (!model) return;
    engine::Transform& turned = model->transform();
    const glm::quat target = engine::Transform::Euler(modelTurn_);
    turned.SetLocalRotation(
        glm::slerp(turned.localRotation(), target, std::clamp(dt * kModelTurnRate, 0.0f, 1.0f)));
}

// Must run between ChoosePose, which turns canfire back on in the hip and aim poses, and
// TriggerFire; otherwise a dry gun would shoot.
void genericShooter::HandleEmptyMagazine() {
    if (currentammo > 0) return;
    if (ammo > 0) {
        reload();
        return;
    }
    // Dry: no more reloads for this gun, and the click repeats while the trigger is pulled.
    canfire = false;
    canreload = false;
    engine::AudioSource* source = myAudioSource.get();
    // Waiting for the source to fall silent lets the click finish instead of restarting each
    // frame.
    if ((FireHeld() || AutoFireRequested()) && source && !source->isPlaying()) PlaySound(source, emptySound);
}

void genericShooter::TriggerFire() {
    if (isreloading || !canfire) {
        if (!PlayerRunning()) showAIM(false);
        return;
    }
    // AimPose sets weaponnextfield to weaponaimFOV, so this comparison tells whether the gun is
    // aiming. It relies on weaponnormalFOV having a different value.
    showAIM(weaponaimFOV != weaponnextfield);
    const bool held = FireHeld();
    if (held) fire();
    if (weaponfirer) weaponfirer->isFireBtnPressed = held;
    if (AutoFireRequested()) fire();  // the interval check stops a second shot this frame
}

void genericShooter::showAIM(bool show) {
    if (inventory) inventory->showAIM(show);
}
