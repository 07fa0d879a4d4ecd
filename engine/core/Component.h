#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in this order:
//   Awake       once, when its object is first active in the scene
//   OnEnable    each time it becomes enabled while its object is active
//   Start       once, at the start of the frame after it was first enabled
//   FixedUpdate every fixed step of scaled time (0.02 s)
//   Update      every frame
//   LateUpdate  every frame, after routines and delayed calls
//   OnDisable   when disabled, deactivated or destroyed
//   OnDestroy   once, when destroyed (only if it was ever awake)
// A class asks for the per-frame hooks simply by overriding them.
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled and its object active in the scene: its hooks run.
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

    /// The message names this class answers (see VASK_MESSAGES).
    virtual const MessageTable& Messages() const;

    /// Call the named no-argument method after `delay` seconds of scaled time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    /// Start a routine owned by this component; it runs to its first wait at once.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

    void SendMessage(std::string_view name, MessageArg arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    enum Phase : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

private:
    friend class GameObject;
    friend class World;
    template <class T>
    friend T* ComponentCast(Component* component);
    GameObject* gameObject_ = nullptr;
    const void* classKey_ = nullptr;  ///< the exact class it was made as (see ComponentCast)
    unsigned phases_ = 0;
    int phaseSlot_[3] = {-1, -1, -1};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroying_ = false;
};

}  // namespace engine
