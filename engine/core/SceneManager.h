#pragma once
// Scenes registered by name and loaded single or additive, at once (at the end of the frame) or
// asynchronously with a progress value. Objects marked DontDestroyOnLoad survive single loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous load: 0 → 0.9 once built, 1 and isDone once active.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

/// The engine-owned scene state.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    SceneRegistry();
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;
    /// Every registered scene name, in the order of registration.
    std::vector<std::string> Names() const;

    /// False (with an error naming the scene) when no scene of that name is registered.
    bool Request(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    /// End of frame: perform due loads. Returns true when a scene was loaded.
    bool ProcessLoads();
    void MoveToSurvivors(GameObject& object);
    void UnloadAll();

    Scene& active() { return *active_; }
    Scene& survivors() { return *survivors_; }
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }
    /// Called after each completed load with the new scene.
    std::vector<std::function<void(Scene&)>> sceneLoaded;

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        bool built = false;
        std::unique_ptr<Scene> staged;
    };
    void Build(Pending& load);
    void Activate(Pending& load);
    void UnloadScene(Scene& scene);

    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    std::unordered_map<const Scene*, std::vector<Ref<GameObject>>> held_;
};

/// Static access for gameplay code.
class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& GetActiveScene();
    static void ReloadActiveScene();
    static void DontDestroyOnLoad(GameObject& object);
};

}  // namespace engine
