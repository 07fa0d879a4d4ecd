/*
 * Turns a held button into progress on a fill image. The trigger shows or hides the hold button,
 * the button events set two flags, and Update starts Fill routines while the hold lasts. Those
 * routines share the one image, and the first to fill it calls Complete, which takes the item and
 * switches this object off.
 */
#include "game/mission/PlayerPickUpItemScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/mission/GP_UIManagerScript.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void PlayerPickUpItemScript::OnButtonDown() {
    isPress = true;
    isTap = true;
}

void PlayerPickUpItemScript::OnButtonUp() {
    isPress = false;
}

void PlayerPickUpItemScript::ShowHold(bool on) {
    SetShown(btnPressButton, on);
    if (filler) filler->gameObject().SetActive(on);
    SetShown(effect, !on);
}

void PlayerPickUpItemScript::SetFill(float amount) {
    if (engine::Image* fill = filler.get()) fill->fillAmount = amount;
}

void PlayerPickUpItemScript::OnTriggerEnter(engine::Collider& other) {
    if (isComplete_ || !other.gameObject().CompareTag("Player")) return;
    ShowHold(true);
}

void PlayerPickUpItemScript::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    SetFill(0);
    ShowHold(false);
}

void PlayerPickUpItemScript::Update() {
    if (!isTap) return;
    if (isPress) {
        // A routine more for every frame of the hold: the longer the hold, the faster the fill.
        StartCoroutine(Fill());
    } else {
        // The release is handled once: clearing isTap stops Update from resetting the fill on
        // later frames.
        isTap = false;
        SetFill(0);
    }
}

engine::Routine PlayerPickUpItemScript::Fill() {
    while (isPress && !isComplete_) {
        co_await engine::WaitForSeconds(kFillStepSeconds);
        engine::Image* fill = filler.get();
        // The button may have been let go during the wait, so it is checked again before the step
        // is added.
        if (!fill || !isPress) co_return;
        // One routine alone would need 1000 steps of 0.15 s, or 150 s. At 60 frames a second the
        // routines pile up and fill the image in a little over two seconds.
        fill->fillAmount = std::min(1.0f, fill->fillAmount + kFillStep);
        if (fill->fillAmount >= 1) {
            Complete();
            co_return;
        }
    }
}

void PlayerPickUpItemScript::Complete() {
    // Several routines can find the fill full, so only the first one through takes the item.
    if (isComplete_) return;
    isComplete_ = true;
    SetShown(objToPick, true);
    SetShown(objToPick, false);
    ShowHold(false);
    SetShown(effect, false);
    SetShown(bombIcon, true);
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->TriggerPopUpMessage(messageOnPickup);
    gameObject().SetActive(false);
}
