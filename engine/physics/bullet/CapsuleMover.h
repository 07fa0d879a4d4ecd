#pragma once
// Private to the physics kit: collide-and-slide of an upright capsule by convex sweeps, used by the
// character controller. A move is a lift by the step offset (when grounded), a horizontal slide, a
// vertical slide and a drop back by the lift; when the lifted move finds no walkable ground it is
// redone without the lift, so steep slopes cannot be climbed in steps.
#include <btBulletDynamicsCommon.h>

#include <optional>

#include "engine/physics/bullet/QueryCallbacks.h"

namespace engine {

class Transform;

class CapsuleMover {
public:
    struct Settings {
        float skin = 0.02f;             ///< gap kept from surfaces
        float minGroundNormalY = 0.7f;  ///< cosine of the slope limit
        float stepOffset = 0.3f;
        unsigned layerMask = kAllLayers;  ///< layers whose colliders block the capsule
    };
    struct Result {
        btVector3 position{0, 0, 0};  ///< capsule centre
        unsigned flags = 0;           ///< CollisionFlags
        bool onGround = false;        ///< ended on walkable ground
    };

    /// `owner` is the controller's object: it and its children never block the capsule.
    CapsuleMover(btCollisionWorld& world, btCollisionObject& capsule, const Transform& owner,
                 const Settings& settings);
    Result Move(const btVector3& start, const btVector3& motion, bool grounded);

private:
    enum class Pass { Horizontal, Up, Down };
    Result Attempt(const btVector3& start, const btVector3& motion, btScalar stepUp);
    void Slide(Result& result, btVector3 motion, Pass pass);
    btVector3 Depenetrate(btVector3 position);
    bool Overlaps(const btVector3& position);
    /// How far of `travel` along `direction` the capsule can go without ending inside something.
    btScalar ClearTravel(const btVector3& from, const btVector3& direction, btScalar travel);
    std::optional<QueryHit> Sweep(const btVector3& from, const btVector3& motion) const;

    btCollisionWorld& world_;
    btCollisionObject& capsule_;
    const btConvexShape& shape_;
    QueryFilter filter_;
    Settings settings_;
};

}  // namespace engine
