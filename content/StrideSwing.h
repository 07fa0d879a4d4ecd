#pragma once
// The legs and arms of a cutscene figure swing with the pace its navigation agent walks at, and
// come to rest when it stops.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class NavAgent;
}  // namespace engine

namespace content {

class StrideSwing : public engine::Component {
public:
    engine::Ref<engine::GameObject> leftLeg, rightLeg, leftArm, rightArm;  ///< pivots at hip and shoulder
    float strideLength = 1.4f;                                             ///< metres of one full step cycle
    float swing = 28;  ///< degrees of a leg's swing at walking pace

    void LateUpdate() override;

private:
    float phase_ = 0;
};

}  // namespace content
