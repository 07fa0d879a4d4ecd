/*
 * Builds scenes in two stages. Request queues a load, and ProcessLoads first runs the registered
 * builder into a staged scene whose objects stay asleep, then activates it by unloading old scenes
 * if asked, waking the held objects and calling the listeners. A synchronous load passes both
 * stages in one ProcessLoads call, while an asynchronous one needs at least two. The registry owns
 * the loaded scenes, and SceneManager forwards to the registry of the current engine.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : World::Current().objects())
        if (!o->transform().parent() && &o->scene() == this) roots.push_back(o.get());
    return roots;
}

// The survivors scene never enters scenes_, so the unloading loop of a Single load does not reach
// it. The scene made here gives active_ a target before any load, because active() dereferences it
// unchecked.
SceneRegistry::SceneRegistry() : survivors_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    scenes_.push_back(std::make_unique<Scene>(""));
    active_ = scenes_.back().get();
}

// Registering a name again replaces its builder in place, so names stay unique and Names() keeps
// the first order.
void SceneRegistry::Register(std::string name, Builder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneRegistry::IsRegistered(std::string_view name) const {
    for (const auto& entry : builders_)
        if (entry.first == name) return true;
    return false;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
}

bool SceneRegistry::Request(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
    if (!IsRegistered(name)) {
        Log::ErrorF("Scene '", name, "' is not registered; staying in '", active_->name(), "'");
        return false;
    }
    // The name is copied because ReloadActiveScene passes a view of the active scene's own name,
    // and that scene is gone once a Single load has unloaded it.
    pending_.push_back({std::string(name), mode, std::move(op), false, nullptr});
    return true;
}

bool SceneRegistry::ProcessLoads() {
    bool loadedAny = false;
    // A builder or a woken component may request further loads: they wait for the next frame.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& load : due) {
        if (!load.built) {
            Build(load);
            if (load.op) {  // asynchronous: show the built state for a frame before switching
                load.op->progress = 0.9f;
                pending_.push_back(std::move(load));
                continue;
            }
        }
        // Checked again on each call, so a built scene stays staged and asleep until the holder of
        // the operation allows activation.
        if (load.op && !load.op->allowSceneActivation) {
            pending_.push_back(std::move(load));
            continue;
        }
        Activate(load);
        loadedAny = true;
    }
    return loadedAny;
}

void SceneRegistry::Build(Pending& load) {
    World& world = World::Current();
    load.staged = std::make_unique<Scene>(load.name);
    load.staged->loaded_ = false;
    Scene* previous = active_;
    active_ = load.staged.get();  // objects the builder makes without a parent land here
    world.BeginConstruction();
    for (auto& [name, builder] : builders_)
        if (name == load.name) builder(*load.staged);
    auto sleeping = world.TakePendingWake();
    world.EndConstruction();
    active_ = previous;
    load.built = true;
    // Kept asleep until activation; remember the roots to wake then.
    held_[load.staged.get()] = std::move(sleeping);
}

void SceneRegistry::Activate(Pending& load) {
    Engine& engine = Engine::Current();
    if (load.mode == LoadSceneMode::Single) {
        engine.NotifySceneUnloading();
        // The old scenes stay alive in this local list while their objects are destroyed, so
        // active_ still points at a live scene during that work. It is repointed below before
        // anything reads it again.
        auto old = std::move(scenes_);
        scenes_.clear();
        for (auto& scene : old) UnloadScene(*scene);
    }
    Scene* scene = load.staged.get();
    scene->loaded_ = true;
    scenes_.push_back(std::move(load.staged));
    if (load.mode == LoadSceneMode::Single) {
        active_ = scene;
        engine.clock().levelLoadTime = engine.clock().time;
    }
    auto sleeping = std::move(held_[scene]);
    held_.erase(scene);
    World& world = World::Current();
    // A held object may have been destroyed since the build, so each handle is resolved again
    // before waking.
    for (auto& ref : sleeping)
        if (GameObject* o = ref.get()) world.RefreshActivation(*o);
    if (load.op) {
        load.op->progress = 1;
        load.op->isDone = true;
    }
    Log::InfoF("Scene '", scene->name(), "' loaded");
    // Listeners run after the wake and after isDone is set. They must not add to or remove from
    // sceneLoaded, since the loop walks that vector directly.
    for (auto& callback : sceneLoaded) callback(*scene);
    if (load.mode == LoadSceneMode::Single) FreedMemory::ReturnNow();
}

void SceneRegistry::UnloadScene(Scene& scene) {
    World& world = World::Current();
    // The roots come as a separate list, so destroying objects does not disturb this loop.
    for (GameObject* root : scene.GetRootGameObjects()) world.DestroyNow(*root);
}

// Only the root is retagged: GetRootGameObjects looks at parentless objects, so the root's scene
// decides whether a Single load destroys the hierarchy.
void SceneRegistry::MoveToSurvivors(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    root.scene_ = survivors_.get();
}

void SceneRegistry::UnloadAll() {
    pending_.clear();
    held_.clear();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Engine::Current().scenes().Request(name, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Engine::Current().scenes().Request(name, mode, op)) return nullptr;
    return op;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().scenes().active(); }

void SceneManager::ReloadActiveScene() { LoadScene(GetActiveScene().name()); }

void SceneManager::DontDestroyOnLoad(GameObject& object) { Engine::Current().scenes().MoveToSurvivors(object); }

}  // namespace engine
