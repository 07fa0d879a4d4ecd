#pragma once
// The jet that flies over a level: bullets wear its strength down, and once it is spent it is
// marked down for good (8 hits of 50 spend the 400 it starts with).
#include "engine/core/Component.h"

class FlyingJetControllerScript : public engine::Component {
public:
    float _Damage = 400;  ///< strength left

    void DoDamage(float damageAmount);
    /// The jet's strength has run out.
    bool isDestroyed() const { return isDestroyed_; }

    VASK_MESSAGES(engine::Component, engine::Msg("DoDamage", &FlyingJetControllerScript::DoDamage))

private:
    bool isDestroyed_ = false;
};
