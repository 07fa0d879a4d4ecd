#pragma once
// Keeps the point bots aim at on the player's chest in every posture: it stays a fixed distance
// below the camera, which sinks when the player crouches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class TargetScript;
}  // namespace engine

class PlayerAimHeight : public engine::Component {
public:
    engine::Ref<engine::GameObject> eye;  ///< the camera
    float belowEye = 0.45f;               ///< metres from the eye down to the chest

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::TargetScript> target_;
};
