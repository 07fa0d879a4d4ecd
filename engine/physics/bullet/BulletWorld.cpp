/*
 * Keeps the Bullet world and the engine's objects in agreement. Link builds a collider's shape and
 * either hands it to a Rigidbody or wraps it in a standalone object, while AddBody and RemoveBody
 * manage the bodies themselves. Each Step pushes poses changed by code into Bullet, simulates,
 * writes moved bodies back and then updates contacts. syncedPose separates the two directions: a
 * transform that differs from it was moved by code. Scale is baked into shapes, so a new scale
 * means a rebuild, not a move.
 */
#include "engine/physics/bullet/BulletWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BodyState.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ColliderState.h"

namespace engine {
namespace {

constexpr int kAllGroups =
    kGroupStatic | kGroupStaticTrigger | kGroupBody | kGroupBodyTrigger | kGroupCharacter;

/// Static geometry only meets bodies; the controller finds walls by its own sweeps, so it only
/// meets triggers (to report them) and bodies (which bounce off it).
int MaskOf(int group) {
    // Bullet pairs two objects only when each mask accepts the other's group, so entries must stay
    // symmetric: kGroupStaticTrigger lists kGroupCharacter and the reverse. The default covers
    // kGroupBody and kGroupBodyTrigger.
    switch (group) {
        case kGroupStatic:
            return kGroupBody | kGroupBodyTrigger;
        case kGroupStaticTrigger:
            return kGroupBody | kGroupBodyTrigger | kGroupCharacter;
        case kGroupCharacter:
            return kGroupStaticTrigger | kGroupBody | kGroupBodyTrigger;
        default:
            return kAllGroups;
    }
}

/// Touching surfaces use the average of their friction and of their bounciness.
bool AverageMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const btCollisionObject& oa = *a->getCollisionObject();
    const btCollisionObject& ob = *b->getCollisionObject();
    // Bullet's own rule multiplies the two values: friction 0.6 against 0.2 would give 0.12, where
    // the average gives 0.4.
    point.m_combinedFriction = (oa.getFriction() + ob.getFriction()) / 2;
    point.m_combinedRestitution = (oa.getRestitution() + ob.getRestitution()) / 2;
    return true;
}

}  // namespace

// The user index decides how the untyped user pointer is cast, so every object passed in must have
// had both set, as the Rigidbody constructor and AddStandalone do.
Component& OwnerOf(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyObject) return static_cast<BodyState*>(object.getUserPointer())->owner;
    return *static_cast<Collider*>(object.getUserPointer());
}

BodyState* BodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyObject ? static_cast<BodyState*>(object.getUserPointer()) : nullptr;
}

// Each shape carries its Collider as user pointer, set in Link, so this works for a compound's
// children as well as for a body that uses a single collider's shape directly. An index outside
// the children falls back to the first child; an empty compound yields null.
Collider* ColliderAt(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        const int count = compound->getNumChildShapes();
        if (count == 0) return nullptr;
        shape = compound->getChildShape(childIndex >= 0 && childIndex < count ? childIndex : 0);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

btDefaultCollisionConstructionInfo BulletWorld::PoolSizes() {
    // Bullet's default pools hold 4,096 contact manifolds and algorithms up front (4 MB); a busy
    // match touches a few hundred pairs, and a pool that runs out falls back to the heap.
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 512;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return sizes;
}

BulletWorld::BulletWorld() {
    dynamics_.setGravity(btVector3(0, -9.81f, 0));
    // Static objects sleep and are re-boxed only when code moves them.
    dynamics_.setForceUpdateAllAabbs(false);
    // Fast bodies are stopped at the surface by predicted contacts; let those bounce too.
    dynamics_.setApplySpeculativeContactRestitution(true);
    // This hook is a Bullet global, called for contacts of objects that carry
    // CF_CUSTOM_MATERIAL_CALLBACK.
    gContactAddedCallback = AverageMaterials;
}

BulletWorld::~BulletWorld() {
    gContactAddedCallback = nullptr;
}

BulletWorld& BulletWorld::Current() {
    return Physics::Current().world();
}

void BulletWorld::Step(float dt) {
    SyncTransforms();
    // Saved before the solver changes it, so the speed going into a contact is still known
    // afterwards.
    for (BodyState* body : bodies_) body->velocityBeforeStep = body->body->getLinearVelocity();
    // Zero substeps makes Bullet advance by exactly dt once, with no time carried over to the next
    // call.
    dynamics_.stepSimulation(dt, 0, dt);
    WriteBackBodies();
    contacts_.Update(dispatcher_);
}

void BulletWorld::SyncTransforms() {
    // Rebuild erases from and appends to standalone_, so the colliders to rebuild are collected
    // first instead of being rebuilt inside the loop.
    std::vector<Collider*> rescaled;
    for (Collider* collider : standalone_)
        if (SyncCollider(*collider)) rescaled.push_back(collider);
    for (Collider* collider : rescaled) Rebuild(*collider);
    for (BodyState* body : bodies_) SyncBody(*body);
}

btTransform BulletWorld::PoseOf(const Collider& collider) {
    const Transform& t = collider.transform();
    // Controllers stay upright however their object is turned; their centre still follows the full
    // transform.
    const glm::quat rotation = collider.isController() ? glm::quat(1, 0, 0, 0) : t.rotation();
    return MakePose(t.TransformPoint(collider.shapeCenter()), rotation);
}

// Returns true when the scale changed and the shape must be rebuilt. Nothing is placed in that
// case, because the rebuild sets the pose itself.
bool BulletWorld::SyncCollider(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (collider.transform().localToWorldMatrix() == state.syncedPose) return false;
    if (collider.transform().lossyScale() != state.builtScale) return true;
    Place(collider);
    return false;
}

void BulletWorld::Place(Collider& collider) {
    ColliderState& state = *collider.state_;
    state.object->setWorldTransform(PoseOf(collider));
    // Needed because Bullet no longer refreshes the boxes of sleeping objects by itself; without
    // it queries and pairs would use the old position.
    dynamics_.updateSingleAabb(state.object.get());
    state.syncedPose = collider.transform().localToWorldMatrix();
}

void BulletWorld::SyncBody(BodyState& body) {
    const Transform& t = body.owner.transform();
    // Poses written by WriteBackBodies match syncedPose, so a body moved by the simulation is not
    // pushed back in and woken again.
    if (t.localToWorldMatrix() == body.syncedPose) return;
    body.syncedPose = t.localToWorldMatrix();
    const btTransform pose = MakePose(t.position(), t.rotation());
    body.body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose as interpolation pose: Bullet derives its velocity.
    if (!body.owner.isKinematic()) {
        body.body->setInterpolationWorldTransform(pose);
        body.body->activate(true);
    }
    dynamics_.updateSingleAabb(body.body.get());
    // Rebuild detaches and reattaches, which changes body.colliders, so the loop runs over a copy.
    const std::vector<Collider*> colliders = body.colliders;
    for (Collider* collider : colliders)
        if (t.lossyScale() != collider->state_->builtScale) Rebuild(*collider);
}

void BulletWorld::WriteBackBodies() {
    for (BodyState* body : bodies_) {
        const btRigidBody& b = *body->body;
        // Kinematic bodies are driven by their transform and must not overwrite it, and sleeping
        // bodies have not moved.
        if (b.isStaticOrKinematicObject() || !b.isActive()) continue;
        Transform& t = body->owner.transform();
        t.SetPositionAndRotation(ToGlm(b.getWorldTransform().getOrigin()), ToGlm(b.getOrientation()));
        body->syncedPose = t.localToWorldMatrix();
    }
}

void BulletWorld::Link(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (state.linked) return;
    // Recorded before building so that later scale changes can be detected against what the shape
    // really contains.
    state.builtScale = collider.transform().lossyScale();
    collider.BuildShape(state, state.builtScale);
    state.shape->setUserPointer(&collider);
    state.linked = true;
    Rigidbody* body = collider.attachedRigidbody();
    // Triggers and meshes stay standalone even on an object with a body, since a compound child
    // would take part in its collisions and inertia.
    if (body && !collider.isTrigger() && collider.joinsBody())
        body->AttachCollider(collider);
    else
        AddStandalone(collider);
}

// The controller test comes first, so a controller keeps its group even if it is also a trigger. A
// solid collider gets here without joining a body and counts as static.
int BulletWorld::GroupOf(const Collider& collider) {
    if (collider.isController()) return kGroupCharacter;
    if (!collider.isTrigger()) return kGroupStatic;
    return collider.attachedRigidbody() ? kGroupBodyTrigger : kGroupStaticTrigger;
}

void BulletWorld::AddStandalone(Collider& collider) {
    ColliderState& state = *collider.state_;
    const int group = GroupOf(collider);
    // Controllers and triggers on bodies change place during play, so they are kinematic and kept
    // awake. The rest are static and sleep, which spares Bullet the work of updating them.
    const bool moves = group == kGroupCharacter || group == kGroupBodyTrigger;
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // A massless rigid body rather than a bare collision object: Bullet's handling of fast bodies
    // expects both sides of a contact to be rigid bodies.
    state.object = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, nullptr, state.shape.get()));
    btCollisionObject& object = *state.object;
    object.setCollisionShape(state.shape.get());
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderObject);
    object.setCollisionFlags(flags);
    object.setFriction(collider.material().friction);
    object.setRestitution(collider.material().bounciness);
    // Set before insertion, because Bullet computes the broadphase box from the pose at that
    // moment.
    object.setWorldTransform(PoseOf(collider));
    object.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    state.syncedPose = collider.transform().localToWorldMatrix();
    dynamics_.addCollisionObject(&object, group, MaskOf(group));
    standalone_.push_back(&collider);
}

void BulletWorld::Detach(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (!state.linked) return;
    state.linked = false;
    // A set body means the shape lives in that body's compound; otherwise the collider owns a
    // standalone object. Either way the shape leaves the world before it is destroyed below.
    if (state.body) {
        state.body->DetachCollider(collider);
    } else {
        dynamics_.removeCollisionObject(state.object.get());
        state.object.reset();
        std::erase(standalone_, &collider);
    }
    // The triangle shape refers to the mesh arrays, so it has to go first.
    state.shape.reset();
    state.mesh.reset();
}

// For a collider that leaves the world. Rebuild uses Detach alone, so a shape change does not make
// contacts_ forget the collider.
void BulletWorld::Unlink(Collider& collider) {
    Detach(collider);
    contacts_.Forget(collider);
}

void BulletWorld::Rebuild(Collider& collider) {
    if (!collider.state_->linked) return;
    Detach(collider);
    Link(collider);
}

void BulletWorld::AddBody(Rigidbody& rigidbody) {
    BodyState& body = *rigidbody.state_;
    const Transform& t = rigidbody.transform();
    const btTransform pose = MakePose(t.position(), t.rotation());
    body.body->setWorldTransform(pose);
    // Both poses start equal, so Bullet sees no jump from an earlier position.
    body.body->setInterpolationWorldTransform(pose);
    body.syncedPose = t.localToWorldMatrix();
    // Runs while inWorld is still false; addRigidBody then supplies world gravity to bodies that
    // fall.
    rigidbody.ApplySettings();
    dynamics_.addRigidBody(body.body.get(), kGroupBody, MaskOf(kGroupBody));
    body.inWorld = true;
    bodies_.push_back(&body);
    RejoinJointsOf(rigidbody);
}

void BulletWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyState& body = *rigidbody.state_;
    if (!body.inWorld) return;
    dynamics_.removeRigidBody(body.body.get());
    // Cleared before the joints rejoin, so BodyInWorld already answers null for this body.
    body.inWorld = false;
    std::erase(bodies_, &body);
    RejoinJointsOf(rigidbody);
}

// Leaves bodies_ and inWorld alone, as the body is back in the world before anything else runs.
void BulletWorld::ReAddBody(Rigidbody& rigidbody) {
    BodyState& body = *rigidbody.state_;
    if (!body.inWorld) return;
    dynamics_.removeRigidBody(body.body.get());
    dynamics_.addRigidBody(body.body.get(), kGroupBody, MaskOf(kGroupBody));
    RejoinJointsOf(rigidbody);
}

void BulletWorld::RefreshProxy(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    // Drops the cached collision algorithms and contacts of every pair with this object; Bullet
    // creates new ones for the current shape. An object without a proxy is not in the world and
    // has none.
    broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
    dynamics_.updateSingleAabb(&object);
}

btRigidBody* BulletWorld::BodyInWorld(const Rigidbody* body) {
    return body && body->state_->inWorld ? body->state_->body.get() : nullptr;
}

void BulletWorld::AddJoint(CharacterJoint& joint) {
    joints_.push_back(&joint);
}

void BulletWorld::RemoveJoint(CharacterJoint& joint) {
    std::erase(joints_, &joint);
}

void BulletWorld::RejoinJointsOf(const Rigidbody& body) {
    for (CharacterJoint* joint : joints_)
        if (joint->Joins(body)) joint->Rejoin();
}

void BulletWorld::Join(btTypedConstraint& constraint) {
    // The second argument turns off collisions between the two joined bodies.
    dynamics_.addConstraint(&constraint, true);
    // Contacts the two bodies already had would still push them apart.
    btBroadphaseProxy* a = constraint.getRigidBodyA().getBroadphaseHandle();
    btBroadphaseProxy* b = constraint.getRigidBodyB().getBroadphaseHandle();
    btOverlappingPairCache& pairs = *broadphase_.getOverlappingPairCache();
    // Either handle is null for a body outside the broadphase, and findPair returns null when the
    // boxes do not overlap; in both cases there is nothing to clean.
    if (btBroadphasePair* pair = a && b ? pairs.findPair(a, b) : nullptr)
        pairs.cleanOverlappingPair(*pair, &dispatcher_);
}

void BulletWorld::Unjoin(btTypedConstraint& constraint) {
    dynamics_.removeConstraint(&constraint);
}

}  // namespace engine
