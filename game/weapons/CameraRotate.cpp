/*
 * Turns a camera about the vertical axis through a display and eases its zoom, once per frame.
 * Update picks a target spin from the finger, the idle spin or rest, blends the stored speed x
 * towards it and rotates by x, so the motion carries over between frames. Awake records the pose
 * that SetDefaultPos returns to.
 */
#include "game/weapons/CameraRotate.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

CameraRotate* CameraRotate::instance = nullptr;

namespace {

constexpr float kFollowRate = 3;     // how fast the spin follows a finger or the idle spin
constexpr float kSettleRate = 0.8f;  // how fast it comes to rest without the idle spin
constexpr float kMaxFingerPixels = 2;

/// The one finger on the screen, or none when there are no fingers or several.
const engine::PointerState* OnlyFinger() {
    const engine::PointerState* only = nullptr;
    for (const engine::PointerState& pointer : engine::Input::pointers()) {
        if (!pointer.down) continue;
        // A second pressed pointer ends the search with null, so a pinch counts as no finger.
        if (only) return nullptr;
        only = &pointer;
    }
    return only;
}

}  // namespace

void CameraRotate::Awake() {
    instance = this;
    defaultPosition = transform().position();
    defaultRotation = transform().rotation();
}

void CameraRotate::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraRotate::SetDefaultPos() {
    transform().SetPositionAndRotation(defaultPosition, defaultRotation);
}

void CameraRotate::Update() {
    Zoom();
    const float dt = engine::Time::deltaTime();
    // A drag of 10 px is clamped to 2, so with cameraRotateSpeed 5 the target is 10 degrees per
    // frame; at a dt of 0.02 a resting camera covers 0.06 of that and turns by 0.6.
    if (const std::optional<float> drag = FingerDrag())
        x = glm::mix(x, std::clamp(*drag, -kMaxFingerPixels, kMaxFingerPixels) * cameraRotateSpeed,
                     dt * kFollowRate);
    else if (IsRotate)
        x = glm::mix(x, simplerotate * 0.02f, dt * kFollowRate);
    else
        x = glm::mix(x, 0.0f, dt * kSettleRate);
    const glm::vec3 centre = vehicleRoot ? vehicleRoot->transform().position() : glm::vec3(0);
    transform().RotateAround(centre, {0, 1, 0}, x);
}

std::optional<float> CameraRotate::FingerDrag() const {
    if (!canRotate) return std::nullopt;
    const engine::PointerState* finger = OnlyFinger();
    // A finger held still gives no value either, so the idle spin takes over instead of the camera
    // being held.
    if (finger == nullptr || finger->delta.x == 0) return std::nullopt;
    return finger->delta.x;
}

void CameraRotate::Zoom() {
    auto* view = GetComponent<engine::Camera>();
    if (view == nullptr) return;
    view->fieldOfView = glm::mix(view->fieldOfView, canRotate ? minZoom : maxZoom, ZoomTime);
}
