#pragma once
// The one object that owns the running game: objects and scenes, time, random numbers, delayed
// calls and routines, and the kits (store, physics, input, audio, renderer …). Tests make a fresh
// one per test; gameplay code reaches the current one through Engine::Current() or the static
// facades (Time, Random, SceneManager, Application, and each kit's own accessor).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FreedMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Kit.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

/// Creation settings, with defaults for a test or headless run.
struct EngineConfig {
    std::string dataDir = ".";     ///< where the store and screenshots live
    std::uint64_t seed = 1;        ///< seed of Random
    double fixedFrameDelta = 0;    ///< > 0: every frame advances exactly this many seconds
    bool headless = true;
    std::string assetsDir{};       ///< the game's data files; empty: found by whoever reads them
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live engine; there is exactly one at a time.
    static Engine& Current();
    static bool HasCurrent();

    /// Own a kit, reachable by `GetKit<K>()`; its hooks run in the order kits were added.
    template <class K>
    K& AddKit(std::unique_ptr<K> kit);
    /// The kit registered as K, or null.
    template <class K>
    K* GetKit() const;

    /// Run one frame of `realDelta` seconds (or the fixed frame delta, or the measured time).
    void RunFrame(double realDelta);
    void RunFrame();

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneRegistry& scenes() { return scenes_; }
    Clock& clock() { return clock_; }
    RandomState& random() { return random_; }
    const EngineConfig& config() const { return config_; }
    void NotifySceneUnloading();

private:
    void RunFixedSteps();
    void AddKitEntry(std::type_index type, std::unique_ptr<Kit> kit);

    EngineConfig config_;
    Clock clock_;
    RandomState random_;
    Scheduler scheduler_{clock_};
    FreedMemory freedMemory_;
    std::vector<std::unique_ptr<Kit>> kits_;
    std::unordered_map<std::type_index, Kit*> kitsByType_;
    SceneRegistry scenes_;
    World world_;
    double fixedAccumulator_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
    bool firstFrame_ = true;
    bool quitRequested_ = false;
};

template <class K>
K& Engine::AddKit(std::unique_ptr<K> kit) {
    K& ref = *kit;
    AddKitEntry(std::type_index(typeid(K)), std::move(kit));
    return ref;
}

template <class K>
K* Engine::GetKit() const {
    auto it = kitsByType_.find(std::type_index(typeid(K)));
    return it == kitsByType_.end() ? nullptr : static_cast<K*>(it->second);
}

/// Application-level services of the engine.
class Application {
public:
    static void Quit() { Engine::Current().RequestQuit(); }
    static const std::string& persistentDataPath() { return Engine::Current().config().dataDir; }
    static bool isHeadless() { return Engine::Current().config().headless; }
    /// The folder of the game's data files (levels, sounds, fonts); empty when not decided.
    static const std::string& assetsPath() { return Engine::Current().config().assetsDir; }
};

}  // namespace engine
