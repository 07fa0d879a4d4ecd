/*
 * Runs the detonator while it is in the hands: it brings the bomb model out, plays the ready clip,
 * handles grenade throws and the health kit, and clicks when empty. Start and the "doNormal"
 * message both lead to Ready, so a weapon switch and a first appearance end in the same state.
 * Each frame Update copies the magazine figure to the selector, moves the pose and then reads the
 * controls. A throw or a health-kit use sets sideAction, which blocks another until the
 * EndSideAction coroutine clears it.
 */
#include "game/weapons/remoter.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/weapons/weaponselector.h"

void remoter::Start() {
    Ready();
}

void remoter::doNormal() {
    Ready();
}

void remoter::Ready() {
    if (handbomb) handbomb->SetActive(true);
    if (weaponselector* selector = inventory.get()) {
        selector->showAIM(false);
        // Recorded once only, because the selector adds to its slot: a second Ready would turn 200
        // into 400.
        if (!ammoRecorded) selector->InitCurrentWeaponAmmo(ammo);
        ammoRecorded = true;
    }
    if (anim) anim->Stop();
    PlaySound(myAudioSource.get(), readySound);
    if (anim && !readyAnim.empty()) anim->Play(readyAnim);
}

void remoter::doRetract() {
    if (anim && !hideAnim.empty()) anim->Play(hideAnim);
}

void remoter::OnDisable() {
    // Both flags are cleared here too, so a detonator put away in mid-action does not come back
    // with its controls blocked.
    retract = false;
    sideAction = false;
    if (grenadethrower) grenadethrower->SetActive(false);
    if (meleeweapon) meleeweapon->SetActive(false);
}

bool remoter::Animating() const {
    return anim && anim->isPlaying();
}

void remoter::Update() {
    if (Paused()) return;
    const float dt = engine::Time::deltaTime();
    if (inventory) inventory->currentammo = currentammo;
    ZoomToNormal(dt);
    MovePose(speed * dt);
    SideControls();
    ClickWhenEmpty();
}

void remoter::SideControls() {
    if (Animating() || sideAction) return;
    engine::Input& controls = engine::Input::Current();
    if (controls.button(engine::VirtualButton::ThrowGrenade) && TakeThrowTurn()) {
        sideAction = true;
        ThrowWithArm(ArmClipLength(grenadethrower.get()));
        // No arm is passed, so this coroutine only lifts the block and leaves the throwing arm
        // active.
        StartCoroutine(EndSideAction(ArmClipLength(grenadethrower.get()), nullptr));
    } else if (controls.button(engine::VirtualButton::Melee)) {
        UseHealthKit();
    }
}

void remoter::UseHealthKit() {
    engine::GameObject* arm = meleeweapon.get();
    if (arm == nullptr || arm->activeSelf()) return;
    sideAction = true;
    retract = true;
    // The arm is made active before it is sent "melee".
    arm->SetActive(true);
    arm->SendMessage("melee");
    StartCoroutine(EndSideAction(ArmClipLength(arm), meleeweapon));
}

float remoter::ArmClipLength(const engine::GameObject* arm) const {
    const auto* clips = arm ? arm->GetComponent<engine::Animation>() : nullptr;
    const engine::AnimationState* first = clips ? clips->defaultState() : nullptr;
    // Without an arm, an animation or a default clip the length is 0, and the side action ends
    // with no delay.
    return first ? first->length() : 0;
}

engine::Routine remoter::EndSideAction(float seconds, engine::Ref<engine::GameObject> arm) {
    co_await engine::WaitForSeconds(seconds);
    retract = false;
    sideAction = false;
    if (arm) arm->SetActive(false);
}

void remoter::ClickWhenEmpty() {
    if (ammo > 0) return;
    engine::AudioSource* source = myAudioSource.get();
    // The button may be held, so the click starts again only once the source has fallen silent.
    if (engine::Input::Current().button(engine::VirtualButton::Fire1) && source && !source->isPlaying())
        PlaySound(source, emptySound);
}
