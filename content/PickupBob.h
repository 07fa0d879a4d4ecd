#pragma once
// Keeps a pickup in the eye: its model turns slowly and rises and falls a hand's width.
#include "engine/core/Component.h"

class PickupBob : public engine::Component {
public:
    float turnSpeed = 90;  ///< degrees per second
    float height = 0.12f;  ///< metres from the lowest to the highest point
    float period = 1.6f;   ///< seconds of one rise and fall

    void Awake() override;
    void Update() override;

private:
    float restY_ = 0;
};
