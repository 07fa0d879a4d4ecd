/*
 * Runs the life of scene objects and their components, from creation to deletion. Attach and
 * RefreshActivation lead to Activate, which calls Awake and OnEnable and queues the component for
 * Start; RunPendingStarts calls Start and only then registers it in the phase lists that RunPhase
 * walks. Destruction is marked first and carried out in FlushDestroyed, or at once through
 * DestroyNow. Hooks may create, disable or destroy things while a loop runs, so lists are moved
 * out before they are walked and Refs are checked again after calls.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Must stay in the same order as PhaseIndex, since both index phaseLists_, phaseHoles_ and
// phaseSlot_.
constexpr Component::Phase kPhases[3] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate};

int PhaseIndex(Component::Phase phase) {
    return phase == Component::kFixedUpdate ? 0 : phase == Component::kUpdate ? 1 : 2;
}

/// Visit an object and all its descendants, parents before children.
template <class F>
void ForSubtree(GameObject& root, F&& visit) {
    visit(root);
    // Copy: a callback may re-parent or create children.
    std::vector<Ref<GameObject>> children;
    // Taken after visit(root), so children that the visit gives root are still reached.
    for (Transform* child : root.transform().children()) children.emplace_back(&child->gameObject());
    for (auto& child : children)
        if (GameObject* c = child.get()) ForSubtree(*c, visit);
}

}  // namespace

// Deactivate asks the engine for its scheduler, so the engine must still be reachable while
// components remain here.
World::~World() { DestroyAll(); }

World& World::Current() { return Engine::Current().world(); }

GameObject& World::CreateObject(std::string name, Scene& scene, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    // worldIndex_ is the object's slot in objects_; Remove depends on it to find the object
    // without a search.
    ref.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent) ref.transform().SetParent(parent, false);
    if (constructing()) pendingWake_.emplace_back(&ref);
    return ref;
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // The depth is already 0 here, so objects made by an Awake wake directly. An object queued
    // twice, or reached again through its parent, is harmless because awoken_ and live_ stop
    // repeated hooks.
    for (auto& object : TakePendingWake())
        if (GameObject* o = object.get()) RefreshActivation(*o);
}

std::vector<Ref<GameObject>> World::TakePendingWake() {
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    return pending;
}

Component& World::Attach(GameObject& owner, std::unique_ptr<Component> component, unsigned phases) {
    Component& c = *component;
    c.gameObject_ = &owner;
    c.phases_ = phases;
    owner.components_.push_back(std::move(component));
    if (constructing()) {
        // Checking only the last entry avoids a repeat for each component added in a row to one
        // object.
        if (pendingWake_.empty() || pendingWake_.back().get() != &owner) pendingWake_.emplace_back(&owner);
    } else if (owner.activeInHierarchy() && !owner.destroying_) {
        Activate(c);
    }
    return c;
}

void World::RefreshActivation(GameObject& root) {
    if (constructing()) {
        pendingWake_.emplace_back(&root);
        return;
    }
    ForSubtree(root, [this](GameObject& object) {
        const bool active = object.activeInHierarchy() && !object.destroying_;
        // Indexed, with the size read each time, because a hook may attach components and
        // reallocate the vector.
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            if (active && !c.destroying_)
                Activate(c);
            else
                Deactivate(c);
        }
    });
}

void World::SetComponentEnabled(Component& c, bool on) {
    if (c.enabled_ == on) return;
    c.enabled_ = on;
    // During construction only the flag changes; Activate reads it when the object wakes.
    if (constructing() || c.destroying_) return;
    if (on && c.gameObject_->activeInHierarchy())
        Activate(c);
    else if (!on)
        Deactivate(c);
}

void World::Activate(Component& c) {
    Ref<Component> alive(&c);
    // Awake runs once, even for a disabled component, and before the first OnEnable.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (!alive || !c.gameObject_->activeInHierarchy()) return;
    }
    if (!c.enabled_ || c.live_ || c.destroying_) return;
    // Set before OnEnable so that a component disabling itself there still goes through Deactivate
    // and gets its OnDisable.
    c.live_ = true;
    c.OnEnable();
    if (!alive || !c.live_) return;
    // A component that has already started goes straight back to its phase lists. One that is
    // toggled before Start may be queued twice; RunPendingStarts skips the second entry through
    // started_.
    if (c.started_)
        Register(c);
    else
        pendingStart_.emplace_back(&c);
}

void World::Deactivate(Component& c) {
    const bool objectInactive = !c.gameObject_->activeInHierarchy() || c.gameObject_->destroying_;
    // Disabling just the component leaves its routines running; they stop when its object is
    // inactive or being destroyed.
    if (objectInactive) Engine::Current().scheduler().StopRoutines(c);
    if (!c.live_) return;
    c.live_ = false;
    Unregister(c);
    c.OnDisable();
}

void World::Register(Component& c) {
    for (int i = 0; i < 3; ++i) {
        // A slot of -1 means not listed, so registering twice adds nothing.
        if (!(c.phases_ & kPhases[i]) || c.phaseSlot_[i] >= 0) continue;
        c.phaseSlot_[i] = static_cast<int>(phaseLists_[i].size());
        phaseLists_[i].push_back(&c);
    }
}

void World::Unregister(Component& c) {
    for (int i = 0; i < 3; ++i) {
        if (c.phaseSlot_[i] < 0) continue;
        // Leaves a hole instead of erasing, because RunPhase may be walking this list and the
        // other slots must keep their numbers.
        phaseLists_[i][c.phaseSlot_[i]] = nullptr;
        c.phaseSlot_[i] = -1;
        phaseHoles_[i] = true;
    }
}

void World::RunPendingStarts() {
    // Components that a Start brings to life land in the emptied queue and wait for the next call.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || !c->live_ || c->started_) continue;
        c->started_ = true;
        c->Start();
        if (ref && c->live_) Register(*c);
    }
}

void World::RunPhase(Component::Phase phase) {
    const int index = PhaseIndex(phase);
    auto& list = phaseLists_[index];
    // The size is read on each pass, so a component registered during this phase is also run in
    // it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        switch (phase) {
            case Component::kFixedUpdate: c->FixedUpdate(); break;
            case Component::kUpdate: c->Update(); break;
            case Component::kLateUpdate: c->LateUpdate(); break;
        }
    }
    if (!phaseHoles_[index]) return;
    phaseHoles_[index] = false;
    std::erase(list, nullptr);
    // Closing the holes shifts entries: in [a, null, b], b moves from slot 2 to 1 and its
    // phaseSlot_ must follow.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->phaseSlot_[index] = static_cast<int>(i);
}

void World::MarkForDestroy(GameObject& object) {
    if (object.destroying_) return;
    // destroying_ stays false until the flush, so the object keeps running until then and may be
    // marked twice; the flush skips the repeat.
    destroyObjects_.emplace_back(&object);
}

void World::MarkForDestroy(Component& component) {
    if (component.destroying_) return;
    destroyComponents_.emplace_back(&component);
}

void World::FlushDestroyed() {
    // Repeats because OnDisable and OnDestroy may mark more, which goes into the freshly emptied
    // lists.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c || c->destroying_) continue;
            c->destroying_ = true;
            Deactivate(*c);
            // Deactivate leaves routines alone while the owner is active, so they are stopped here
            // explicitly.
            Engine::Current().scheduler().StopRoutines(*c);
            if (c->awoken_) c->OnDestroy();
            if (!ref) continue;
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get(); o && !o->destroying_) DestroyNow(*o);
    }
}

void World::DestroyNow(GameObject& object) {
    Ref<GameObject> alive(&object);
    TearDown(object);
    if (alive) Remove(object);
}

void World::TearDown(GameObject& root) {
    // Works in three passes, so the components of the whole subtree are disabled before the first
    // OnDestroy runs. Setting destroying_ on the objects first makes Deactivate stop their
    // routines too.
    std::vector<Ref<Component>> all;
    ForSubtree(root, [&all](GameObject& object) {
        object.destroying_ = true;
        for (auto& c : object.components_) all.emplace_back(c.get());
    });
    for (auto& ref : all)
        if (Component* c = ref.get()) {
            c->destroying_ = true;
            Deactivate(*c);
        }
    for (auto& ref : all)
        if (Component* c = ref.get(); c && c->awoken_) {
            // Cleared first so that a nested teardown does not call OnDestroy again. Components
            // that never woke get no OnDestroy.
            c->awoken_ = false;
            c->OnDestroy();
        }
}

void World::Remove(GameObject& object) {
    while (!object.transform().children().empty()) Remove(object.transform().children().back()->gameObject());
    // The parent's loop above relies on this taking the child out of its list of children.
    object.transform().Detach();
    const std::size_t index = object.worldIndex_;
    // Fills the gap with the last object: removing B from [A, B, C, D] puts D in slot 1 with
    // worldIndex_ 1. The order of objects_ is therefore not creation order.
    std::swap(objects_[index], objects_.back());
    objects_[index]->worldIndex_ = index;
    objects_.pop_back();  // deletes the object
}

void World::DestroyAll() {
    while (!objects_.empty()) {
        // Starts from the root so that a whole tree is torn down together, parents before
        // children.
        GameObject* root = &objects_.back()->transform().root().gameObject();
        DestroyNow(*root);
    }
}

}  // namespace engine
