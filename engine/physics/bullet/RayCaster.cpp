/*
 * Casts one ray through the broadphase and reports what it meets to a RayCollector. The
 * constructor fills the inverse direction, signs and length that Bullet's broadphase walk reads;
 * Cast starts the walk, which calls process back with candidates. Boxes and other shapes take
 * different tests but share the collector, whose m_closestHitFraction decides whether a later box
 * hit still counts.
 */
#include "engine/physics/bullet/RayCaster.h"

#include <algorithm>
#include <utility>

namespace engine {

RayCaster::RayCaster(btCollisionWorld& world, RayCollector& collector, const btVector3& from,
                     const btVector3& to)
    : world_(world),
      collector_(collector),
      from_(btQuaternion::getIdentity(), from),
      to_(btQuaternion::getIdentity(), to) {
    const btVector3 direction = (to - from).normalized();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to an axis would divide by zero here, so a huge finite number stands in.
        m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0;
    }
    // A unit direction dotted with the whole ray gives its length: from (0,0,0) to (0,0,10) yields
    // 10.
    m_lambda_max = direction.dot(to - from);
}

void RayCaster::Cast() {
    world_.getBroadphase()->rayTest(from_.getOrigin(), to_.getOrigin(), *this);
}

bool RayCaster::process(const btBroadphaseProxy* proxy) {
    // Nothing can be nearer than fraction 0, so further candidates are not tested.
    if (collector_.m_closestHitFraction == 0) return false;
    auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!collector_.needsCollision(object.getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        TestBox(object, *static_cast<const btBoxShape*>(shape));
    else
        btCollisionWorld::rayTestSingle(from_, to_, &object, shape, object.getWorldTransform(), collector_);
    return true;
}

/// Slab test in the box's own space. A ray starting inside the box does not hit it.
void RayCaster::TestBox(const btCollisionObject& object, const btBoxShape& box) {
    const btTransform toLocal = object.getWorldTransform().inverse();
    const btVector3 start = toLocal(from_.getOrigin());
    const btVector3 delta = toLocal(to_.getOrigin()) - start;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, exit = 1;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: outside them the ray misses, between them the axis sets
        // no limit.
        if (std::abs(delta[axis]) < SIMD_EPSILON) {
            if (std::abs(start[axis]) > half[axis]) return;
            continue;
        }
        // With half 1, start -3 and delta 4, near is 0.5 and far is 1; a negative delta gives them
        // in reverse, hence the swap.
        btScalar near = (-half[axis] - start[axis]) / delta[axis];
        btScalar far = (half[axis] - start[axis]) / delta[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
        if (enter > exit) return;
    }
    // enterAxis stays -1 when no face is crossed after the start, as from inside the box.
    if (enterAxis < 0 || enter >= collector_.m_closestHitFraction) return;
    btVector3 normal(0, 0, 0);
    normal[enterAxis] = delta[enterAxis] > 0 ? -1 : 1;
    // The normal is in the box's space, which the false below tells the collector.
    btCollisionWorld::LocalRayResult result(&object, nullptr, normal, enter);
    collector_.addSingleResult(result, false);
}

}  // namespace engine
