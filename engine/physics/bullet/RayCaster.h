#pragma once
// Private to the physics kit: walks the broadphase along a ray and tests each candidate, boxes by
// a direct slab test (most level geometry is boxes) and every other shape through Bullet.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/QueryCallbacks.h"

namespace engine {

class RayCaster : public btBroadphaseRayCallback {
public:
    RayCaster(btCollisionWorld& world, RayCollector& collector, const btVector3& from, const btVector3& to);
    /// Cast the ray; the results land in the collector.
    void Cast();
    bool process(const btBroadphaseProxy* proxy) override;

private:
    void TestBox(const btCollisionObject& object, const btBoxShape& box);

    btCollisionWorld& world_;
    RayCollector& collector_;
    btTransform from_, to_;
};

}  // namespace engine
