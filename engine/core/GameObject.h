#pragma once
// A scene object: name, tag, layer, active flag, transform and components. An object is active in
// the scene only when it and all its parents are active.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    /// Make an object in the active scene, or under `parent` (and in its scene).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// The scene of this object's root.
    Scene& scene() const;

    int layer() const { return layer_; }
    void SetLayer(int layer);  ///< 0..31; others are refused with an error
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Call the named method on every component of this object that answers it.
    void SendMessage(std::string_view message, MessageArg arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    /// The same on this object and then each of its parents.
    void SendMessageUpwards(std::string_view message, MessageArg arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    /// The same on this object and all its descendants.
    void BroadcastMessage(std::string_view message, MessageArg arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    /// First active object with this name (or "a/b" path from a root); null when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool destroying() const { return destroying_; }

private:
    friend class World;
    friend class Transform;
    friend class SceneRegistry;
    GameObject(std::string name, Scene& scene);
    Component& Attach(std::unique_ptr<Component> component, unsigned phases);
    int SendTo(std::string_view message, const MessageArg& arg);
    void CollectInChildren(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    Transform transform_{*this};
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t worldIndex_ = 0;
};

/// Destroy an object (and its children) or a component at the end of the frame, or after `delay`
/// seconds of scaled time.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);

namespace detail {
/// One address per component class, told apart without looking at type names.
template <class T>
inline constexpr char kClassKey = 0;
}  // namespace detail

/// `component` as a T, or null when it is not one: dynamic_cast, but learnt once for each class a
/// component is made as, so that the scans of GetComponent over every component of an object cost
/// a pointer comparison or one table lookup, never a walk of the type hierarchy with name compares.
template <class T>
T* ComponentCast(Component* component) {
    if (component->classKey_ == &detail::kClassKey<T>) return static_cast<T*>(component);
    if (component->classKey_ == nullptr) return dynamic_cast<T*>(component);
    static std::unordered_map<const void*, bool> isA;  // per T: made-as class -> is a T
    auto [entry, added] = isA.try_emplace(component->classKey_, false);
    if (added) entry->second = dynamic_cast<T*>(component) != nullptr;
    if (!entry->second) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);  // an interface beside Component: a cross-cast
}

/// The per-frame hooks a component class overrides, found at compile time.
template <class T>
constexpr unsigned PhasesOf() {
    unsigned phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        phases |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) phases |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        phases |= Component::kLateUpdate;
    return phases;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).classKey_ = &detail::kClassKey<T>;
    return static_cast<T&>(Attach(std::move(component), PhasesOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroying_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectInChildren(includeInactive, [&](Component& c) {
        found = ComponentCast<T>(&c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, [&](Component& c) {
        if (auto* t = ComponentCast<T>(&c)) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
