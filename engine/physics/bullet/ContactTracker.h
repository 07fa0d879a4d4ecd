#pragma once
// Private to the physics kit: turns the touching pairs of each physics step into trigger enter /
// stay / exit and collision enter calls on the components of both objects.
#include <btBulletDynamicsCommon.h>

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;

class ContactTracker {
public:
    /// Compare this step's touching pairs with the last step's and deliver the calls.
    void Update(btDispatcher& dispatcher);
    /// A collider leaves the world: every trigger pair it was part of ends now.
    void Forget(const Collider& collider);

private:
    struct Key {
        const Collider* a;
        const Collider* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Touch {
        Ref<Collider> a, b;
        bool trigger = false;
        Collision onA;  ///< what `a` sees; `b` sees it mirrored
    };
    using TouchMap = std::unordered_map<Key, Touch, KeyHash>;

    static void Gather(btPersistentManifold& manifold, TouchMap& now);
    static void Deliver(const Touch& touch, bool entered);
    static void DeliverExit(const Touch& touch);

    TouchMap touching_;
};

}  // namespace engine
