#pragma once
// The breathing of a highlighted button: while enabled its object scales between 1 and 1 + `amount`
// `perSecond` times a second, in real time; disabled, it is back at its own size.
#include "engine/core/Component.h"

class PulseAnimation : public engine::Component {
public:
    float amount = 0.05f;
    float perSecond = 1.2f;

    void OnEnable() override { elapsed_ = 0; }
    void Update() override;
    void OnDisable() override;

private:
    float elapsed_ = 0;
};
