/*
 * Adapts Bullet's ray, sweep and contact queries to QueryHit records. Bullet first offers a
 * broadphase proxy to needsCollision, where the shared filter can reject the whole object, and
 * then reports results to addSingleResult, which looks up the collider and stores the hit in world
 * space. For rays and sweeps the returned fraction steers the rest of the query: a lowered value
 * cuts off anything farther away, an unchanged one lets the search go on as before.
 */
#include "engine/physics/bullet/QueryCallbacks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace engine {
namespace {

/// A sweep ignores surfaces it leaves or runs along (within this cosine).
constexpr btScalar kRecedeCosine = 1e-3f;

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// For a compound shape Bullet puts the child index in the triangle index; without shape info there
// is no child to pick, hence -1.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Only the rotation is applied, because a normal is a direction and must not be shifted by the
// object's position.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

}  // namespace

bool QueryFilter::Accepts(const btCollisionObject& object) const {
    if (triggers == QueryTriggerInteraction::Ignore &&
        (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
        return false;
    const Component& owner = OwnerOf(object);
    // Layer 3 tests bit 8, so a mask of 5 (layers 0 and 2) rejects it.
    if ((layerMask & (1u << owner.gameObject().layer())) == 0) return false;
    return !ignoreTree || !owner.transform().IsChildOf(*ignoreTree);
}

RayCollector::RayCollector(const QueryFilter& filter, const btVector3& from, const btVector3& to, bool all)
    : filter_(filter), from_(from), to_(to), all_(all) {}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.Accepts(ObjectOf(proxy));
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_collisionObject;
    Collider* collider = ColliderAt(object, ChildIndexOf(result.m_localShapeInfo));
    if (!collider) return m_closestHitFraction;
    const QueryHit hit{collider, result.m_hitFraction, from_.lerp(to_, result.m_hitFraction),
                       WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace).normalized()};
    // The base class's hasHit() reads this pointer, so it is set in both modes.
    m_collisionObject = &object;
    // Leaving the fraction alone keeps farther hits coming, in the order Bullet finds them, not
    // sorted by distance.
    if (all_) {
        hits.push_back(hit);
        return m_closestHitFraction;
    }
    // Bullet reports only hits nearer than the current fraction, so the last one stored is the
    // nearest.
    hits.assign(1, hit);
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
}

SweepCollector::SweepCollector(const QueryFilter& filter, const btVector3& direction, bool rejectReceding)
    : filter_(filter), direction_(direction), rejectReceding_(rejectReceding) {}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.Accepts(ObjectOf(proxy));
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                         bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_hitCollisionObject;
    const btVector3 normal = WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace).normalized();
    // `direction_` must be unit length for this to compare a cosine. Moving along (1, 0, 0), a
    // floor with normal (0, 1, 0) gives 0 and is skipped, while a wall with normal (-1, 0, 0)
    // gives -1 and counts. Without the test, a capsule resting on the floor could be stopped by
    // it.
    if (rejectReceding_ && normal.dot(direction_) > -kRecedeCosine) return m_closestHitFraction;
    Collider* collider = ColliderAt(object, ChildIndexOf(result.m_localShapeInfo));
    if (!collider) return m_closestHitFraction;
    // Despite its name, `m_hitPointLocal` is in world space for convex sweeps, so it needs no
    // transform.
    hit = QueryHit{collider, result.m_hitFraction, result.m_hitPointLocal, normal};
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
}

ContactCollector::ContactCollector(const QueryFilter& filter, const btCollisionObject& query)
    : filter_(filter), query_(query) {}

bool ContactCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.Accepts(ObjectOf(proxy));
}

btScalar ContactCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                                           int index0, const btCollisionObjectWrapper* wrap1, int,
                                           int index1) {
    // Bullet may put the queried object on either side, so the other collider, its point and the
    // normal's sign depend on this.
    const bool queryIsA = wrap0->getCollisionObject() == &query_;
    const btCollisionObjectWrapper* other = queryIsA ? wrap1 : wrap0;
    Collider* collider = ColliderAt(*other->getCollisionObject(), queryIsA ? index1 : index0);
    if (!collider) return 0;
    // `fraction` holds a signed distance here: -0.01 means 0.01 deep, a positive value a gap. The
    // normal is turned to point from the other surface towards the query object.
    contacts.push_back(QueryHit{collider, point.getDistance(),
                                queryIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA(),
                                queryIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB});
    return 0;
}

}  // namespace engine
