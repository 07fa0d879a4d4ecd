#pragma once
// Private to the physics kit: Bullet result callbacks that filter by layer, trigger and owner and
// name the collider behind each result.
#include <btBulletDynamicsCommon.h>

#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Transform;

struct QueryFilter {
    unsigned layerMask = kAllLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    const Transform* ignoreTree = nullptr;  ///< colliders on this object or below it are skipped

    bool Accepts(const btCollisionObject& object) const;
};

struct QueryHit {
    Collider* collider = nullptr;
    btScalar fraction = 1;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

/// Ray hits: the closest one, or the nearest hit of every collider.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryFilter& filter, const btVector3& from, const btVector3& to, bool all);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    std::vector<QueryHit> hits;

private:
    QueryFilter filter_;
    btVector3 from_, to_;
    bool all_;
};

/// The first hit of a swept convex shape. With `rejectReceding`, surfaces the shape moves away
/// from or along are ignored, so a capsule resting on a floor can still slide over it.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const QueryFilter& filter, const btVector3& direction, bool rejectReceding);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    std::optional<QueryHit> hit;

private:
    QueryFilter filter_;
    btVector3 direction_;
    bool rejectReceding_;
};

/// Contacts of one query object with the world; `normal` points from the other collider towards
/// the query object and `fraction` holds the signed distance (negative when overlapping).
class ContactCollector : public btCollisionWorld::ContactResultCallback {
public:
    ContactCollector(const QueryFilter& filter, const btCollisionObject& query);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0,
                             int index0, const btCollisionObjectWrapper* wrap1, int part1,
                             int index1) override;

    std::vector<QueryHit> contacts;

private:
    QueryFilter filter_;
    const btCollisionObject& query_;
};

}  // namespace engine
