/*
 * Turns the fire button, the knife-strike key and the automatic-fire request into timed melee
 * strikes. Update gathers these requests each unpaused frame and fire() turns them away while a
 * knife clip is playing. An accepted strike starts its sound and clip at once, and a coroutine
 * casts the melee ray when the blade arrives. Enabling and disabling the knife also shortens and
 * restores the reach of the shared automatic-fire ray.
 */
#include "game/weapons/knife.h"

#include "game/mission/GrenadeThrowHandlerScript.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace {

constexpr float kReachWhileOut = 2;   // the automatic-fire ray while the knife is out, metres
constexpr float kGunReach = 100;      // and once it is put away
constexpr float kStrikeDelay = 0.3f;  // from the start of the swing to the blade arriving
constexpr float kThrowHold = 1.2f;

// Takes the first match in the world's object order, or null. Inactive objects are skipped, so a
// search in Awake can come back empty and OnEnable tries again.
raycastfire* FirstRayFirer() {
    for (const auto& object : engine::World::Current().objects())
        if (object->activeInHierarchy())
            if (auto* firer = object->GetComponent<raycastfire>()) return firer;
    return nullptr;
}

}  // namespace

void knife::Awake() {
    HandWeapon::Awake();
    if (rayfirer) weaponfirer = rayfirer->GetComponent<raycastfire>();
    rFire = FirstRayFirer();
}

void knife::OnEnable() {
    if (!rFire) rFire = FirstRayFirer();
    if (raycastfire* watch = rFire.get()) {
        watch->range = kReachWhileOut;
        // A request left by the gun (an enemy far off) must not set the knife swinging at the air.
        watch->startFire = false;
    }
}

void knife::OnDisable() {
    if (rFire) rFire->range = kGunReach;
    retract = false;
}

void knife::Start() {
    Ready();
}

void knife::doNormal() {
    Ready();
}

// Old sounds and clips are stopped before the ready ones start. The ready clip counts as animating
// too, so fire() refuses strikes while it plays.
void knife::Ready() {
    if (myAudioSource) myAudioSource->Stop();
    if (fireAudioSource) fireAudioSource->Stop();
    retract = false;
    if (anim) anim->Stop();
    if (raycastfire* firer = weaponfirer.get()) {
        firer->inaccuracy = inaccuracy;
        firer->damage = damage;
        firer->range = range;
        firer->force = force;
        firer->projectilecount = 1;
    }
    if (weaponselector* selector = inventory.get()) {
        // The -1 is recorded once per knife object; later calls find ammoRecorded set and skip it.
        if (!ammoRecorded) selector->InitCurrentWeaponAmmo(-1);
        ammoRecorded = true;
        selector->showAIM(false);
    }
    PlaySound(myAudioSource.get(), readySound);
    PlayClip(readytoA);
    isA = true;
}

void knife::doRetract() {
    PlayClip(isA ? hideA : hideB);
}

bool knife::Animating() const {
    return anim && anim->isPlaying();
}

void knife::PlayClip(const std::string& name) {
    if (anim && !name.empty()) anim->Play(name);
}

// The clip's length sets the pace: with 0.5 s clips a held button gives about two strikes a
// second. strikeWhenReady is cleared only past the first check, so a request made during the ready
// clip stays pending and Update retries it.
void knife::fire() {
    if (Animating()) return;
    strikeWhenReady = false;
    if (!fireSounds.empty()) {
        const Clip& swish = fireSounds[engine::Random::Range(0, static_cast<int>(fireSounds.size()))];
        PlaySound(fireAudioSource.get(), swish, 0.98f + engine::Random::Range(0.0f, 0.1f));
    }
    const std::vector<std::string>& strikes = isA ? fireAnimsA : fireAnimsB;
    if (!strikes.empty()) PlayClip(strikes[engine::Random::Range(0, static_cast<int>(strikes.size()))]);
    StartCoroutine(StrikeLands());
}

engine::Routine knife::StrikeLands() {
    co_await engine::WaitForSeconds(kStrikeDelay);
    // The ray uses the firer's position and facing at this moment, not those at the start of the
    // swing.
    if (weaponfirer) weaponfirer->fireMelee();
}

void knife::Update() {
    if (Paused()) return;
    const float dt = engine::Time::deltaTime();
    if (inventory) inventory->currentammo = 0;
    ZoomToNormal(dt);
    GrenadeControl();
    MovePose(speed * dt);
    engine::Input& controls = engine::Input::Current();
    if (controls.button(engine::VirtualButton::Fire1)) fire();
    if (strikeWhenReady || controls.buttonDown(engine::VirtualButton::KnifeStrike)) fire();
    if (rFire && rFire->startFire) fire();
}

void knife::GrenadeControl() {
    if (!engine::Input::Current().buttonUp(engine::VirtualButton::ThrowGrenade) || Animating()) return;
    // TakeThrowTurn() is asked last, so it is called only once the key is released, no clip is
    // playing and the handler allows a throw.
    if (!GrenadeThrowHandlerScript::AllowsThrow() || !TakeThrowTurn()) return;
    if (GrenadeThrowHandlerScript::Instance) GrenadeThrowHandlerScript::Instance->OnGrenadeClick();
    ThrowWithArm(kThrowHold);
}

bool knife::RunByClip() {
    if (runAnim.empty()) return false;
    // Started only when nothing else plays, so it neither cuts a strike short nor restarts itself.
    if (!Animating() && anim) anim->CrossFade(runAnim);
    return true;
}

void knife::StopRunning() {
    // Animating() is true only when anim is set, so the pointer needs no check of its own below.
    if (runAnim.empty() || !runShown || !Animating()) return;
    anim->CrossFade(idleAnim);
    runShown = false;
}
