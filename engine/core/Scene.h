#pragma once
// A loaded scene: a name and the root objects built into it.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    /// The root objects of this scene, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneRegistry;
    std::string name_;
    bool loaded_ = true;
};

}  // namespace engine
