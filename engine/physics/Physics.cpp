/*
 * Answers ray, sweep and overlap queries against the Bullet world and forwards stepping, syncing
 * and gravity to it. The static queries reach that world through the current engine's physics kit,
 * let a collector gather Bullet's results, and convert them to engine types. Ray-like queries
 * share MakeRay, which normalises the input, and ToHit, which turns a fraction of the ray back
 * into a distance. Queries do not sync transforms themselves, so they see poses as of the last
 * sync or step.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <optional>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/QueryCallbacks.h"
#include "engine/physics/bullet/RayCaster.h"

namespace engine {
namespace {

/// Queries reach at most this far (float precision of hit fractions).
constexpr float kMaxQueryDistance = 10000;

struct Ray {
    btVector3 from, to, direction;
    float length;
};

// Direction (0, 0, 2) with maxDistance 5 gives the unit vector (0, 0, 1) and an end point 5 units
// away, so the length of the direction never changes the reach. An infinite maxDistance is cut to
// kMaxQueryDistance.
std::optional<Ray> MakeRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    const float norm = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(norm > 0) || !(maxDistance > 0)) return std::nullopt;
    const glm::vec3 unit = direction / norm;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    return Ray{ToBt(origin), ToBt(origin + unit * length), ToBt(unit), length};
}

// The length must be the one the query was cast with: fraction 0.25 of a 20 unit ray is a distance
// of 5. The collider must not be null, since its object and body are read here.
RaycastHit ToHit(const QueryHit& q, float length) {
    RaycastHit hit;
    hit.point = ToGlm(q.point);
    hit.normal = ToGlm(q.normal);
    hit.distance = q.fraction * length;
    hit.collider = q.collider;
    hit.gameObject = &q.collider->gameObject();
    hit.rigidbody = q.collider->attachedRigidbody();
    return hit;
}

btDiscreteDynamicsWorld& Dynamics() {
    return Physics::Current().world().dynamics();
}

}  // namespace

Physics::Physics() : world_(std::make_unique<BulletWorld>()) {}

// Defined here, where BulletWorld is a complete type, because the unique_ptr has to delete it.
Physics::~Physics() = default;

// A missing kit ends the program, so callers get a reference and need no null check.
Physics& Physics::Current() {
    Physics* kit = Engine::Current().GetKit<Physics>();
    if (!kit) {
        Log::Error("The physics kit was used before it was added to the engine");
        std::abort();
    }
    return *kit;
}

glm::vec3 Physics::gravity() const {
    return ToGlm(world_->dynamics().getGravity());
}

void Physics::SetGravity(const glm::vec3& gravity) {
    world_->dynamics().setGravity(ToBt(gravity));
}

void Physics::SyncTransforms() {
    world_->SyncTransforms();
}

void Physics::FixedStep(float fixedDeltaTime) {
    world_->Step(fixedDeltaTime);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      unsigned layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    const std::optional<Ray> ray = MakeRay(origin, direction, maxDistance);
    // An unusable ray counts as a miss. On every miss the caller's hit is left untouched.
    if (!ray) return false;
    RayCollector collector({layerMask, triggers}, ray->from, ray->to, false);
    RayCaster(Dynamics(), collector, ray->from, ray->to).Cast();
    if (collector.hits.empty()) return false;
    hit = ToHit(collector.hits.front(), ray->length);
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      unsigned layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, layerMask, ignored, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, unsigned layerMask,
                                            QueryTriggerInteraction triggers) {
    const std::optional<Ray> ray = MakeRay(origin, direction, maxDistance);
    if (!ray) return {};
    RayCollector collector({layerMask, triggers}, ray->from, ray->to, true);
    RayCaster(Dynamics(), collector, ray->from, ray->to).Cast();
    // One collider can be hit several times, for example on different triangles of a mesh. If its
    // fractions arrive as 0.4 and then 0.2, the second replaces the first.
    std::unordered_map<Collider*, QueryHit> nearest;
    for (const QueryHit& q : collector.hits)
        if (auto [it, added] = nearest.try_emplace(q.collider, q); !added && q.fraction < it->second.fraction)
            it->second = q;
    std::vector<RaycastHit> hits;
    for (const auto& [collider, q] : nearest) hits.push_back(ToHit(q, ray->length));
    // The map has no useful order, so the nearest-first result comes from this sort.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, unsigned layerMask, RaycastHit& hit,
                       QueryTriggerInteraction triggers) {
    // The unnormalised difference is fine because MakeRay normalises it. Equal end points give a
    // zero direction and therefore a miss, and segments longer than kMaxQueryDistance are cut
    // short.
    return Raycast(start, end - start, glm::distance(start, end), layerMask, hit, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                         unsigned layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    const std::optional<Ray> ray = MakeRay(origin, direction, maxDistance);
    if (!ray || !(radius > 0)) return false;
    const btSphereShape sphere(radius);
    SweepCollector collector({layerMask, triggers}, ray->direction, false);
    // Both poses have the same rotation, so the sphere only slides. The resulting distance is how
    // far its centre travels before touching, not the distance to the contact point.
    Dynamics().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ray->from),
                               btTransform(btQuaternion::getIdentity(), ray->to), collector);
    if (!collector.hit) return false;
    hit = ToHit(*collector.hit, ray->length);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    // The probe is a temporary object that is tested against the world without being added to it,
    // so nothing has to be removed afterwards.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    ContactCollector collector({layerMask, triggers}, probe);
    Dynamics().contactTest(&probe, collector);
    std::vector<Collider*> found;
    // A collider may touch the probe at several points; it is listed once, at the place of its
    // first contact.
    for (const QueryHit& contact : collector.contacts)
        if (std::find(found.begin(), found.end(), contact.collider) == found.end())
            found.push_back(contact.collider);
    return found;
}

}  // namespace engine
