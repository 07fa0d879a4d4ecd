#pragma once
// An object template: a builder function plus edits that code applied to the template, replayed on
// every copy. A Prefab is a value; copying it copies its edits.
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    using Edit = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    bool valid() const { return static_cast<bool>(builder_); }
    explicit operator bool() const { return valid(); }
    const std::string& name() const { return name_; }
    /// Change the template: the edit runs on every later copy, after the builder, before Awake.
    void AddEdit(Edit edit) { edits_.push_back(std::move(edit)); }

    /// Build a copy under `parent` (null: a root of the active scene), placed at the world `pose`
    /// when given; it wakes once built. Null (with an error) for an empty template.
    GameObject* Build(Transform* parent, const Pose* pose = nullptr) const;

private:
    std::string name_;
    Builder builder_;
    std::vector<Edit> edits_;
};

/// Copies of a template. The copy is named after the template with "(Clone)" appended.
GameObject* Instantiate(const Prefab& prefab);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
