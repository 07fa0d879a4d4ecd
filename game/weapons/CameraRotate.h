#pragma once
// The orbit camera of a showcase: it spins slowly round the display on its own, a single finger
// dragged across the screen turns it faster either way, and the zoom eases to the showcase's field
// of view. Two or more fingers (a pinch) leave it to its idle spin.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class CameraRotate : public engine::Component {
public:
    static CameraRotate* instance;  ///< the last one that woke

    float cameraRotateSpeed = 5;  ///< degrees per frame per pixel of finger movement (clamped to 2 px)
    float simplerotate = 5;       ///< idle spin, in fiftieths of a degree per frame
    bool IsRotate = true;         ///< spin on its own while nobody turns it
    bool canRotate = false;       ///< a finger may turn it
    engine::Ref<engine::GameObject> vehicleRoot;  ///< the display it turns round
    float minZoom = 45, maxZoom = 45;             ///< field of view with and without finger turning
    float ZoomTime = 0.1f;                        ///< share of the way to the zoom covered each frame

    float x = 0;  ///< spin speed, degrees per frame
    glm::vec3 defaultPosition{0};
    glm::quat defaultRotation{1, 0, 0, 0};

    /// Allow or forbid turning it with a finger.
    void ToSetCanRotate(bool toSet) { canRotate = toSet; }
    /// Back to where it stood when it woke.
    void SetDefaultPos();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Zoom();
    /// Horizontal pixels the single finger on the screen moved this frame, when it may turn the camera.
    std::optional<float> FingerDrag() const;
};
