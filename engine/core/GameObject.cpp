/*
 * Gives a scene object its state, its messages and the searches that find it. Creating, attaching,
 * activating and destroying are handed to the current World, while scene and effective activity
 * are worked out by walking up the parents. The message calls choose their target objects and
 * leave delivery to SendTo, then report when nobody answered. Handlers may destroy objects, so
 * targets are gathered as Refs before the first handler runs and looked up again before use.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string n, Scene& scene) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() {
    // Components are destroyed while the object still has its place in the tree; only then does
    // the transform leave it.
    components_.clear();
    transform_.Detach();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    // A child takes its parent's scene; the active scene is used only when there is no parent.
    Scene& scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    return World::Current().CreateObject(std::move(name), scene, parent);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::ErrorF("Layer ", layer, " of '", name, "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

Scene& GameObject::scene() const {
    // Only the root's scene_ is read, so moving an object under another parent needs no update of
    // the scene_ kept in it or its children.
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return *t->gameObject().scene_;
}

bool GameObject::activeInHierarchy() const {
    // One inactive object on the way up is enough to make this one inactive, whatever its own flag
    // says.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before the World is told, so activeInHierarchy already gives the new answer during the
    // refresh.
    activeSelf_ = active;
    World::Current().RefreshActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, unsigned phases) {
    return World::Current().Attach(*this, std::move(component), phases);
}

int GameObject::SendTo(std::string_view message, const MessageArg& arg) {
    if (!activeInHierarchy() || destroying_) return 0;
    int receivers = 0;
    Ref<GameObject> alive(this);
    // By index and by handle: a handler may add or destroy components.
    std::vector<Ref<Component>> targets;
    // The list is taken before the first call, so a component added by a handler does not get this
    // message.
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        const MessageHandler* handler = c->Messages().Find(message);
        if (!handler) continue;
        // Counted before the call, so a handler given the wrong argument type logs that error but
        // is not also reported as a missing receiver.
        ++receivers;
        if (handler->call(*c, arg) == CallResult::WrongArgument)
            Log::ErrorF("Message '", message, "' to '", name, "' has the wrong argument type");
        // A handler may have destroyed this object; from here on only the local count is used.
        if (!alive) break;
    }
    return receivers;
}

namespace {
void ReportNoReceiver(std::string_view message, const std::string& name, int receivers,
                      SendMessageOptions options) {
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver)
        Log::ErrorF("Message '", message, "' to '", name, "' has no receiver");
}
}  // namespace

void GameObject::SendMessage(std::string_view message, MessageArg arg, SendMessageOptions options) {
    ReportNoReceiver(message, name, SendTo(message, arg), options);
}

void GameObject::SendMessageUpwards(std::string_view message, MessageArg arg, SendMessageOptions options) {
    int receivers = 0;
    std::vector<Ref<GameObject>> chain;
    // The chain is fixed before any handler runs, so a handler that changes parents does not
    // change who is asked. Objects gone by their turn are skipped, and SendTo gives 0 for inactive
    // ones.
    for (Transform* t = &transform_; t; t = t->parent()) chain.emplace_back(&t->gameObject());
    for (auto& ref : chain)
        if (GameObject* o = ref.get()) receivers += o->SendTo(message, arg);
    ReportNoReceiver(message, name, receivers, options);
}

void GameObject::BroadcastMessage(std::string_view message, MessageArg arg, SendMessageOptions options) {
    int receivers = 0;
    std::vector<Ref<GameObject>> all;
    // Collects parents before their children, depth first: A with children B and D, where B holds
    // C, gives A, B, C, D. A std::function is used because the lambda has to call itself.
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        all.emplace_back(&o);
        for (Transform* child : o.transform().children()) collect(child->gameObject());
    };
    collect(*this);
    for (auto& ref : all)
        if (GameObject* o = ref.get()) receivers += o->SendTo(message, arg);
    ReportNoReceiver(message, name, receivers, options);
}

void GameObject::CollectInChildren(bool includeInactive,
                                   const std::function<bool(Component&)>& visit) const {
    // The walk returns false only when visit asked to stop, which ends the whole search. An
    // inactive object returns true instead, so its subtree is skipped and its siblings are still
    // visited. The loop runs over the live component list, so visit must not add or remove
    // components.
    std::function<bool(const GameObject&)> walk = [&](const GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return true;
        for (const auto& c : o.components_)
            if (!c->destroying_ && !visit(*c)) return false;
        for (Transform* child : o.transform_.children())
            if (!walk(child->gameObject())) return false;
        return true;
    };
    walk(*this);
}

namespace {
bool Usable(const GameObject& o) {
    return !o.destroying() && o.activeInHierarchy() && o.scene().isLoaded();
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& o : World::Current().objects()) {
        if (!Usable(*o)) continue;
        // A plain name matches an object at any depth. A path such as "Level/Door/Handle" must
        // start at a root named "Level", whose transform then looks up "Door/Handle". When that
        // fails, the loop goes on to other roots of the same name.
        if (slash == std::string_view::npos) {
            if (o->name == path) return o.get();
        } else if (!o->transform().parent() && o->name == first) {
            if (Transform* t = o->transform().Find(path.substr(slash + 1)); t && Usable(t->gameObject()))
                return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : World::Current().objects())
        if (Usable(*o) && o->tag == tag) return o.get();
    return nullptr;
}

// Gives the matches in the World's object order, or an empty list when there are none; the
// pointers are plain and do not keep the objects alive.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : World::Current().objects())
        if (Usable(*o) && o->tag == tag) out.push_back(o.get());
    return out;
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    // Nothing is deleted here. A delay of zero or less marks the object at once, and a positive
    // one leaves it to the scheduler.
    if (delay > 0)
        Engine::Current().scheduler().DestroyLater(object, nullptr, delay);
    else
        World::Current().MarkForDestroy(*object);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    // DestroyLater takes an object or a component, with null in the other place; here the object
    // slot stays null, so only the component is named.
    if (delay > 0)
        Engine::Current().scheduler().DestroyLater(nullptr, component, delay);
    else
        World::Current().MarkForDestroy(*component);
}

}  // namespace engine
