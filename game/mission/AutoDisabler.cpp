#include "game/mission/AutoDisabler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr float kShrunkSeconds = 2;  ///< a shrunk headshot banner stays this long before it goes

}  // namespace

void AutoDisabler::OnEnable() {
    StartCoroutine(HideLater());
}

engine::Routine AutoDisabler::HideLater() {
    co_await engine::WaitForSeconds(time);
    if (isHeadshotAnim) {
        transform().SetLocalScale(glm::vec3(0));
        Invoke("DisablingHeadshotIcon", kShrunkSeconds);
    } else if (isDestroy) {
        engine::Destroy(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

void AutoDisabler::DisablingHeadshotIcon() {
    gameObject().SetActive(false);
}
