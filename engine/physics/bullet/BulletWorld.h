#pragma once
// Private to the physics kit: the Bullet dynamics world and the bookkeeping that ties its objects
// to colliders and rigid bodies.
//
// Each Bullet object carries its owner: a standalone collider (static geometry, triggers, the
// character controller) or a rigid body, whose compound shape holds the shapes of its colliders.
// Every leaf shape points back at its collider.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/bullet/ContactTracker.h"

namespace engine {

class CharacterJoint;
class Collider;
class Component;
class Rigidbody;
struct BodyState;

/// Broadphase groups; the masks in BulletWorld.cpp say which groups meet.
enum CollisionGroup : int {
    kGroupStatic = 1,
    kGroupStaticTrigger = 2,
    kGroupBody = 4,
    kGroupBodyTrigger = 8,
    kGroupCharacter = 16,
};

/// What a Bullet object's user pointer holds.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

/// The component owning a Bullet object: a Collider or a Rigidbody.
Component& OwnerOf(const btCollisionObject& object);
/// The body state of a rigid body's object, or null for a standalone collider.
BodyState* BodyOf(const btCollisionObject& object);
/// The collider of a result; `childIndex` picks the child of a body's compound shape.
Collider* ColliderAt(const btCollisionObject& object, int childIndex);

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    static BulletWorld& Current();
    btDiscreteDynamicsWorld& dynamics() { return dynamics_; }

    void Step(float dt);
    /// Push poses and scales that code changed into the world.
    void SyncTransforms();

    /// Enter a collider: into its object's body, or as an object of its own.
    void Link(Collider& collider);
    /// Take a collider out; trigger pairs it was part of end.
    void Unlink(Collider& collider);
    /// Rebuild a linked collider's shape (size or scale changed), keeping its trigger pairs.
    void Rebuild(Collider& collider);

    /// Put a standalone collider at its transform's pose now.
    void Place(Collider& collider);
    /// World pose of a collider's shape (a controller's capsule always stands upright).
    static btTransform PoseOf(const Collider& collider);

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Take a body out and in again after its kind (dynamic, kinematic) changed.
    void ReAddBody(Rigidbody& body);
    /// After an object's shape changed while it is in the world.
    void RefreshProxy(btCollisionObject& object);
    /// The Bullet body of `body` while it is in the world, else null.
    static btRigidBody* BodyInWorld(const Rigidbody* body);

    /// An enabled joint, told whenever one of its bodies enters, leaves or changes kind.
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    /// Put a constraint into the world; its two bodies stop colliding with each other.
    void Join(btTypedConstraint& constraint);
    void Unjoin(btTypedConstraint& constraint);

private:
    static btDefaultCollisionConstructionInfo PoolSizes();
    static int GroupOf(const Collider& collider);
    void AddStandalone(Collider& collider);
    void Detach(Collider& collider);
    /// True when the collider's scale changed and its shape must be rebuilt.
    bool SyncCollider(Collider& collider);
    void SyncBody(BodyState& body);
    void WriteBackBodies();
    void RejoinJointsOf(const Rigidbody& body);

    btDefaultCollisionConfiguration config_{PoolSizes()};
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<Collider*> standalone_;
    std::vector<BodyState*> bodies_;
    std::vector<CharacterJoint*> joints_;
    ContactTracker contacts_;
};

}  // namespace engine
