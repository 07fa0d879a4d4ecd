#pragma once
// Keeps a dying soldier from falling through a wall: the moment its health runs out it looks
// behind and ahead at knee height for a body length of room and tells its death animator
// ("roomBehind", "roomAhead"), which turns a fall that has no room the other way.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class HealthScript;
}  // namespace engine

namespace content {

class FallDirection : public engine::Component {
public:
    float bodyLength = 1.8f;  ///< metres of room a fall needs

    void Awake() override;
    void LateUpdate() override;

private:
    bool RoomToward(float sign) const;

    engine::Ref<engine::HealthScript> health_;
    engine::Ref<engine::Animator> animator_;
};

}  // namespace content
