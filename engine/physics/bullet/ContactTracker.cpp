/*
 * Reduces Bullet's contact manifolds to one touch per collider pair and compares that map with the
 * one kept from the previous update. New pairs give an enter, trigger pairs present in both give a
 * stay, and trigger pairs that dropped out give an exit; a solid pair that ends is dropped without
 * a call. Handlers can change the world while they run, so calls go out from copied lists once the
 * map is settled.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BodyState.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace engine {
namespace {

enum class Phase { Enter, Stay, Exit };

/// Calls go to enabled components of objects that are still active and not being destroyed.
template <class F>
void ForEachReceiver(GameObject& object, F&& call) {
    if (!object.activeInHierarchy() || object.destroying()) return;
    // References are collected first, so a handler that adds or removes components cannot upset
    // the iteration; each is checked again in case an earlier call destroyed or disabled it.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object.components()) targets.emplace_back(component.get());
    for (auto& ref : targets)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*c);
}

void SendTrigger(Collider& self, Collider& other, Phase phase) {
    ForEachReceiver(self.gameObject(), [&](Component& c) {
        switch (phase) {
            case Phase::Enter:
                c.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c.OnTriggerStay(other);
                break;
            case Phase::Exit:
                c.OnTriggerExit(other);
                break;
        }
    });
}

/// The trigger hears first, then what entered it.
void SendTriggerPair(Collider& a, Collider& b, Phase phase) {
    Collider& first = a.isTrigger() ? a : b;
    Collider& second = &first == &a ? b : a;
    SendTrigger(first, second, phase);
    SendTrigger(second, first, phase);
}

void SendCollision(Collider& self, const Collision& collision) {
    ForEachReceiver(self.gameObject(), [&](Component& c) { c.OnCollisionEnter(collision); });
}

bool IsDynamic(const btCollisionObject& object) {
    return !object.isStaticOrKinematicObject();
}

// Uses the body's saved value, since solving the contacts changes the live velocity; a standalone
// collider counts as standing still.
glm::vec3 VelocityBeforeStep(const btCollisionObject& object) {
    const BodyState* body = BodyOf(object);
    return body ? ToGlm(body->velocityBeforeStep) : glm::vec3(0);
}

}  // namespace

// The hash depends on the order of the two pointers, which works because Gather sorts them before
// building a key.
std::size_t ContactTracker::KeyHash::operator()(const Key& k) const {
    const std::hash<const void*> hash;
    return hash(k.a) * 31 ^ hash(k.b);
}

void ContactTracker::Gather(btPersistentManifold& manifold, TouchMap& now) {
    const btCollisionObject& o0 = *manifold.getBody0();
    const btCollisionObject& o1 = *manifold.getBody1();
    const bool trigger =
        ((o0.getCollisionFlags() | o1.getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    // Collisions are reported only where a simulated body takes part.
    if (!trigger && !IsDynamic(o0) && !IsDynamic(o1)) return;
    // Colliders are resolved per point, because a compound shape can bring several into one
    // manifold; a manifold without points adds nothing.
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        Collider* a = ColliderAt(o0, point.m_index0);
        Collider* b = ColliderAt(o1, point.m_index1);
        if (!a || !b || a == b) continue;
        // A pair found in either order gets the same key; std::less guarantees a total order for
        // unrelated pointers, which a plain < does not.
        const Key key = std::less<const Collider*>()(a, b) ? Key{a, b} : Key{b, a};
        if (now.contains(key)) continue;
        // Bullet's normal on B points towards A, so it suits `a` unchanged. If `o0` falls at (0,
        // -5, 0) onto static ground, `a` gets that velocity and `b` gets (0, 5, 0).
        const Collision onA{b, ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB),
                            VelocityBeforeStep(o0) - VelocityBeforeStep(o1)};
        // `a` and `b` keep the manifold's order even where the key swapped them, because `onA` is
        // written from the side of `a`.
        now.emplace(key, Touch{a, b, trigger, onA});
    }
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    TouchMap now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        Gather(*dispatcher.getManifoldByIndexInternal(i), now);
    std::vector<Touch> entered, stayed, exited;
    for (const auto& [key, touch] : now) {
        if (!touching_.contains(key))
            entered.push_back(touch);
        else if (touch.trigger)
            stayed.push_back(touch);
    }
    for (const auto& [key, touch] : touching_)
        if (touch.trigger && !now.contains(key)) exited.push_back(touch);
    // Stored before the first call, so a handler that leads to Forget edits the new map while no
    // loop is running over it.
    touching_ = std::move(now);
    for (const Touch& touch : exited) DeliverExit(touch);
    for (const Touch& touch : entered) Deliver(touch, true);
    for (const Touch& touch : stayed) Deliver(touch, false);
}

void ContactTracker::Forget(const Collider& collider) {
    std::vector<Touch> ended;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.a != &collider && it->first.b != &collider) {
            ++it;
            continue;
        }
        // Exits are delivered only after the loop, since a handler that changes the map could
        // invalidate the iterator.
        if (it->second.trigger) ended.push_back(it->second);
        it = touching_.erase(it);
    }
    for (const Touch& touch : ended) DeliverExit(touch);
}

void ContactTracker::Deliver(const Touch& touch, bool entered) {
    Collider* a = touch.a.get();
    Collider* b = touch.b.get();
    // A handler called earlier in the same update may have destroyed either collider.
    if (!a || !b) return;
    if (touch.trigger) {
        SendTriggerPair(*a, *b, entered ? Phase::Enter : Phase::Stay);
    } else if (entered) {
        SendCollision(*a, touch.onA);
        SendCollision(*b, Collision{a, touch.onA.point, -touch.onA.normal, -touch.onA.relativeVelocity});
    }
}

void ContactTracker::DeliverExit(const Touch& touch) {
    Collider* a = touch.a.get();
    Collider* b = touch.b.get();
    if (a && b) SendTriggerPair(*a, *b, Phase::Exit);
}

}  // namespace engine
