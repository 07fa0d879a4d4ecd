#include "engine/physics/bullet/CapsuleMover.h"

#include <algorithm>

#include "engine/physics/CharacterController.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr btScalar kTinyMoveSquared = 1e-10f;
constexpr btScalar kPenetrationSlop = 1e-4f;
constexpr btScalar kMinApproach = 0.05f;
constexpr int kClearanceHalvings = 6;

btTransform Upright(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

/// Which side of the capsule a surface with this normal touches.
unsigned SideOf(const btVector3& normal) {
    if (normal.y() > 0.3f) return kCollidedBelow;
    if (normal.y() < -0.3f) return kCollidedAbove;
    return kCollidedSides;
}

}  // namespace

CapsuleMover::CapsuleMover(btCollisionWorld& world, btCollisionObject& capsule, const Transform& owner,
                           const Settings& settings)
    : world_(world),
      capsule_(capsule),
      shape_(*static_cast<const btConvexShape*>(capsule.getCollisionShape())),
      filter_{settings.layerMask, QueryTriggerInteraction::Ignore, &owner},
      settings_(settings) {}

CapsuleMover::Result CapsuleMover::Move(const btVector3& start, const btVector3& motion, bool grounded) {
    const btVector3 from = Depenetrate(start);
    const bool walking = btVector3(motion.x(), 0, motion.z()).length2() > kTinyMoveSquared;
    if (grounded && walking && settings_.stepOffset > 0) {
        Result stepped = Attempt(from, motion, settings_.stepOffset);
        if (stepped.onGround) return stepped;
    }
    return Attempt(from, motion, 0);
}

CapsuleMover::Result CapsuleMover::Attempt(const btVector3& start, const btVector3& motion, btScalar stepUp) {
    Result result{start};
    if (stepUp > 0) {
        Result lift{start};
        Slide(lift, btVector3(0, stepUp, 0), Pass::Up);
        result.position = lift.position;
    }
    const btScalar lifted = result.position.y() - start.y();
    Slide(result, btVector3(motion.x(), 0, motion.z()), Pass::Horizontal);
    if (motion.y() > 0) Slide(result, btVector3(0, motion.y(), 0), Pass::Up);
    const btScalar drop = lifted + std::max<btScalar>(0, -motion.y());
    if (drop > 0) Slide(result, btVector3(0, -drop, 0), Pass::Down);
    return result;
}

void CapsuleMover::Slide(Result& result, btVector3 motion, Pass pass) {
    for (int i = 0; i < kSlideIterations && motion.length2() > kTinyMoveSquared; ++i) {
        const btScalar length = motion.length();
        const btVector3 direction = motion / length;
        // Sweep a skin further than the move, so a surface right at its end is found too, and stop
        // `skin` short of it measured along its normal, so a capsule grazing a wall keeps its gap.
        const std::optional<QueryHit> hit = Sweep(result.position, direction * (length + settings_.skin));
        const btScalar approach = hit ? std::max<btScalar>(-direction.dot(hit->normal), kMinApproach) : 1;
        const btScalar reach =
            hit ? hit->fraction * (length + settings_.skin) - settings_.skin / approach : length;
        if (reach >= length) {
            const btScalar travel = ClearTravel(result.position, direction, length);
            result.position += direction * travel;
            return;
        }
        const btScalar travel = ClearTravel(result.position, direction, std::max<btScalar>(0, reach));
        result.position += direction * travel;
        result.flags |= SideOf(hit->normal);
        btVector3 normal = hit->normal;
        const bool walkable = normal.y() >= settings_.minGroundNormalY;
        if (pass == Pass::Down && walkable) {
            result.onGround = true;
            return;
        }
        // Too steep to walk on: it blocks like a wall instead of lifting the capsule.
        if (pass == Pass::Horizontal && !walkable) {
            normal.setY(0);
            if (normal.length2() < kTinyMoveSquared) return;
            normal.normalize();
        }
        const btVector3 leftover = direction * (length - travel);
        motion = leftover - normal * leftover.dot(normal);
    }
}

bool CapsuleMover::Overlaps(const btVector3& position) {
    capsule_.setWorldTransform(Upright(position));
    ContactCollector contacts(filter_, capsule_);
    world_.contactTest(&capsule_, contacts);
    return std::any_of(contacts.contacts.begin(), contacts.contacts.end(),
                       [](const QueryHit& contact) { return contact.fraction < -kPenetrationSlop; });
}

// Bullet's convex sweep can report a time of impact a little late when the capsule starts close to
// a surface; a move that would end inside something is cut back to where it is still clear.
btScalar CapsuleMover::ClearTravel(const btVector3& from, const btVector3& direction, btScalar travel) {
    if (!Overlaps(from + direction * travel)) return travel;
    btScalar clear = 0;
    for (int i = 0; i < kClearanceHalvings; ++i) {
        const btScalar middle = (clear + travel) / 2;
        if (Overlaps(from + direction * middle))
            travel = middle;
        else
            clear = middle;
    }
    return clear;
}

/// Push the capsule out of anything it overlaps or comes closer to than the skin.
btVector3 CapsuleMover::Depenetrate(btVector3 position) {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        capsule_.setWorldTransform(Upright(position));
        ContactCollector contacts(filter_, capsule_);
        contacts.m_closestDistanceThreshold = settings_.skin;
        world_.contactTest(&capsule_, contacts);
        const QueryHit* deepest = nullptr;
        for (const QueryHit& contact : contacts.contacts)
            if (contact.fraction < (deepest ? deepest->fraction : settings_.skin - kPenetrationSlop))
                deepest = &contact;
        if (!deepest) break;
        position += deepest->normal * (settings_.skin - deepest->fraction);
    }
    return position;
}

std::optional<QueryHit> CapsuleMover::Sweep(const btVector3& from, const btVector3& motion) const {
    SweepCollector sweep(filter_, motion.normalized(), true);
    world_.convexSweepTest(&shape_, Upright(from), Upright(from + motion), sweep);
    return sweep.hit;
}

}  // namespace engine
