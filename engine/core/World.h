#pragma once
// Owner of every live scene object: activation and the lifecycle hooks, the per-phase update
// lists, Start of new components and deferred destruction.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    GameObject& CreateObject(std::string name, Scene& scene, Transform* parent);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// While held, new objects and components wait to wake; the outermost release wakes them all,
    /// so a template or scene builder sets its fields before any Awake runs.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }
    /// Take the objects waiting to wake, so they stay asleep past EndConstruction (staged scenes).
    std::vector<Ref<GameObject>> TakePendingWake();

    /// Recompute activation of the subtree after an active flag or parent changed.
    void RefreshActivation(GameObject& root);
    void SetComponentEnabled(Component& c, bool on);
    Component& Attach(GameObject& owner, std::unique_ptr<Component> component, unsigned phases);

    void RunPendingStarts();
    void RunPhase(Component::Phase phase);

    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    /// Destroy everything marked this frame (and whatever their OnDestroy marks).
    void FlushDestroyed();
    /// Destroy an object and its subtree now, with OnDisable and OnDestroy.
    void DestroyNow(GameObject& object);
    void DestroyAll();

private:
    void Activate(Component& c);
    void Deactivate(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);
    void TearDown(GameObject& object);
    void Remove(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> phaseLists_[3];
    bool phaseHoles_[3] = {false, false, false};
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingWake_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int constructionDepth_ = 0;
};

}  // namespace engine
