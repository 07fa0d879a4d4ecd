#pragma once
// Surface response of a collider. Where two surfaces touch, each value is the average of both.

namespace engine {

struct PhysicMaterial {
    float friction = 0.6f;  ///< 0 ice .. 1 rubber
    float bounciness = 0;   ///< 0 no bounce .. 1 keeps all its speed
};

}  // namespace engine
