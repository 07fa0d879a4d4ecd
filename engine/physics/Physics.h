#pragma once
// The physics kit: owns the simulated world, steps it every fixed step and answers queries.
// Add it to the engine before creating colliders:
//   engine.AddKit<engine::Physics>(std::make_unique<engine::Physics>());
// Bodies freeze while the time scale is 0 (no fixed steps run). Poses moved by code are picked up
// at the next step; call SyncTransforms() to have queries see them earlier.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Kit.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletWorld;

class Physics : public Kit {
public:
    Physics();
    ~Physics() override;

    /// The current engine's physics kit (the kit must have been added).
    static Physics& Current();

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    /// Push every collider pose moved by code into the simulated world now.
    void SyncTransforms();

    /// Closest hit along a ray (direction need not be unit length).
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        unsigned layerMask, RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Whether anything is hit along a ray.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        unsigned layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every collider along a ray once (its nearest hit), nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
        unsigned layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Closest hit on the segment from `start` to `end`.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, unsigned layerMask, RaycastHit& hit,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Closest hit of a sphere swept along a ray; colliders it starts inside are not reported.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           float maxDistance, unsigned layerMask, RaycastHit& hit,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every collider touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& center, float radius, unsigned layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    void FixedStep(float fixedDeltaTime) override;

    /// The simulated world, for the kit's own components.
    BulletWorld& world() { return *world_; }

private:
    std::unique_ptr<BulletWorld> world_;
};

}  // namespace engine
