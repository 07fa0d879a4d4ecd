/*
 * Builds tweens from getter and setter pairs and runs them. The static helpers wrap a pair in a
 * Begin closure and hand it to Add on the current engine's kit, which owns the tween and returns
 * it for chaining. Animate then advances the list each time it is called. Cancelling only sets a
 * flag, which lookups skip, and the sweep at the end of Animate is what removes tweens.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

namespace engine {
namespace {

template <class V>
Tween::Begin LerpFrom(Tweens::Getter<V> get, Tweens::Setter<V> set, V to) {
    // Two stages: the outer function runs when the tween begins and reads the start value, and the
    // one it returns keeps that value for every later write. The share is not clamped, so going
    // from 10 to 20 with e = 1.1 writes 21.
    return [get = std::move(get), set = std::move(set), to] {
        const V from = get();
        return Tween::Apply([from, to, set](float e) { set(from + (to - from) * e); });
    };
}

using QuatGetter = std::function<glm::quat()>;
using QuatSetter = std::function<void(const glm::quat&)>;

// Same two stages as LerpFrom, but along an arc. glm::slerp takes the shorter way round, so a turn
// from 0 to 270 degrees about one axis goes 90 degrees the other way, and a full 360 shows no
// movement.
Tween::Begin SlerpFrom(QuatGetter get, QuatSetter set, glm::quat to) {
    return [get = std::move(get), set = std::move(set), to] {
        const glm::quat from = get();
        return Tween::Apply([from, to, set](float e) { set(glm::slerp(from, to, e)); });
    };
}

}  // namespace

Tweens& Tweens::Current() {
    return *Engine::Current().GetKit<Tweens>();
}

Tween& Tweens::Add(GameObject& target, Object& guard, float time, Tween::Begin begin) {
    // Each tween has its own heap allocation, so the returned reference survives growth of the
    // vector. Ids count up from 1 and are not reused, so the id of a finished tween finds nothing.
    tweens_.push_back(std::make_unique<Tween>(nextId_++, target, guard, time, std::move(begin)));
    return *tweens_.back();
}

Tween& Tweens::Move(GameObject& target, glm::vec3 to, float time) {
    Transform& t = target.transform();
    // The lambdas refer to the Transform itself; Advance checks the target's handle before it
    // calls them. LerpFrom needs its type spelled out because a lambda does not deduce a
    // std::function parameter.
    return Current().Add(target, target, time,
                         LerpFrom<glm::vec3>([&t] { return t.position(); },
                                             [&t](const glm::vec3& p) { t.SetPosition(p); }, to));
}

Tween& Tweens::MoveLocal(GameObject& target, glm::vec3 to, float time) {
    Transform& t = target.transform();
    return Current().Add(target, target, time,
                         LerpFrom<glm::vec3>([&t] { return t.localPosition(); },
                                             [&t](const glm::vec3& p) { t.SetLocalPosition(p); }, to));
}

Tween& Tweens::Scale(GameObject& target, glm::vec3 to, float time) {
    Transform& t = target.transform();
    return Current().Add(target, target, time,
                         LerpFrom<glm::vec3>([&t] { return t.localScale(); },
                                             [&t](const glm::vec3& s) { t.SetLocalScale(s); }, to));
}

Tween& Tweens::Rotate(GameObject& target, glm::vec3 eulerDegrees, float time) {
    Transform& t = target.transform();
    return Current().Add(
        target, target, time,
        SlerpFrom([&t] { return t.rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); },
                  Transform::Euler(eulerDegrees)));
}

Tween& Tweens::RotateLocal(GameObject& target, glm::vec3 eulerDegrees, float time) {
    Transform& t = target.transform();
    return Current().Add(
        target, target, time,
        SlerpFrom([&t] { return t.localRotation(); }, [&t](const glm::quat& q) { t.SetLocalRotation(q); },
                  Transform::Euler(eulerDegrees)));
}

Tween& Tweens::Fade(Component& owner, Getter<float> get, Setter<float> set, float to, float time) {
    // The component is the guard and its object the target: destroying the component alone stops
    // the tween, while Cancel on the object still finds it.
    return Current().Add(owner.gameObject(), owner, time, LerpFrom(std::move(get), std::move(set), to));
}

Tween& Tweens::Color(Component& owner, Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 to,
                     float time) {
    return Current().Add(owner.gameObject(), owner, time, LerpFrom(std::move(get), std::move(set), to));
}

Tween& Tweens::AnchoredPosition(Component& owner, Getter<glm::vec2> get, Setter<glm::vec2> set, glm::vec2 to,
                                float time) {
    return Current().Add(owner.gameObject(), owner, time, LerpFrom(std::move(get), std::move(set), to));
}

Tween& Tweens::Value(Component& owner, float from, float to, float time,
                     std::function<void(float)> onUpdate) {
    // There is no getter, so `from` is fixed at the call rather than read when the delay ends.
    return Current().Add(owner.gameObject(), owner, time, [from, to, onUpdate = std::move(onUpdate)] {
        return Tween::Apply([from, to, onUpdate](float e) { onUpdate(from + (to - from) * e); });
    });
}

// Only flags the tweens, which makes it usable from a callback while Animate walks the list. The
// target stays at the last value written.
void Tweens::Cancel(GameObject& target) {
    for (auto& tween : Current().tweens_)
        if (tween->target() == &target) tween->Cancel();
}

void Tweens::Cancel(TweenId id) {
    if (Tween* tween = Current().Find(id)) tween->Cancel();
}

bool Tweens::IsTweening(const GameObject& target) {
    const auto& all = Current().tweens_;
    // A tween still waiting out its delay counts as well.
    return std::any_of(all.begin(), all.end(),
                       [&](const auto& t) { return !t->cancelled() && t->target() == &target; });
}

bool Tweens::IsTweening(TweenId id) {
    return Current().Find(id) != nullptr;
}

Tween* Tweens::Find(TweenId id) const {
    for (const auto& tween : tweens_)
        if (tween->id() == id && !tween->cancelled()) return tween.get();
    return nullptr;
}

std::size_t Tweens::activeCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->cancelled(); });
}

void Tweens::Animate(float deltaTime, float unscaledDeltaTime) {
    // Tweens started by a callback during this pass take their first step next frame.
    const std::size_t count = tweens_.size();
    // Goes by index because a callback may start a tween, and the push_back could invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        const Tween::Status status = tween.Advance(deltaTime, unscaledDeltaTime);
        if (status == Tween::Status::Running) continue;
        // Flagged before the callback runs, so inside it IsTweening no longer counts this tween.
        // Stopped tweens get the flag too, for the sweep below.
        tween.Cancel();
        if (status == Tween::Status::Finished) tween.Complete();
    }
    // References returned by the helpers end here for removed tweens; keep the id to ask about one
    // later.
    std::erase_if(tweens_, [](const auto& t) { return t->cancelled(); });
}

}  // namespace engine
