#pragma once
// The tween kit: moves, scales, turns, fades and recolours things over time, and drives any float.
// Every helper starts the tween from the target's value at the moment it begins (after its delay)
// and returns it for chained settings. Tweens advance after LateUpdate, in scaled time unless
// SetIgnoreTimeScale() is asked for.
//   Tweens::Scale(badge, glm::vec3(1), 0.5f).SetEase(Ease::InOutBounce).SetIgnoreTimeScale();
#include <concepts>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Kit.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Anything with a settable alpha: a canvas group, a picture, a text …
template <class T>
concept Fadable = std::derived_from<T, Component> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

/// Anything with a settable RGBA colour.
template <class T>
concept Colourable = std::derived_from<T, Component> && requires(T& t, glm::vec4 c) {
    { t.color() } -> std::convertible_to<glm::vec4>;
    t.SetColor(c);
};

class Tweens : public Kit {
public:
    template <class V>
    using Getter = std::function<V()>;
    template <class V>
    using Setter = std::function<void(const V&)>;

    /// The current engine's tween kit; it must have been added to the engine.
    static Tweens& Current();

    static Tween& Move(GameObject& target, glm::vec3 to, float time);              ///< world position
    static Tween& MoveLocal(GameObject& target, glm::vec3 to, float time);         ///< position in the parent
    static Tween& Scale(GameObject& target, glm::vec3 to, float time);             ///< local scale
    static Tween& Rotate(GameObject& target, glm::vec3 eulerDegrees, float time);  ///< world rotation
    static Tween& RotateLocal(GameObject& target, glm::vec3 eulerDegrees, float time);

    /// Tweens through a getter/setter pair on `owner`; they stop when `owner` is destroyed.
    static Tween& Fade(Component& owner, Getter<float> get, Setter<float> set, float to, float time);
    static Tween& Color(Component& owner, Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 to,
                        float time);
    static Tween& AnchoredPosition(Component& owner, Getter<glm::vec2> get, Setter<glm::vec2> set,
                                   glm::vec2 to, float time);
    /// Call `onUpdate` with a value going from `from` to `to`.
    static Tween& Value(Component& owner, float from, float to, float time,
                        std::function<void(float)> onUpdate);

    template <Fadable T>
    static Tween& Fade(T& target, float to, float time) {
        return Fade(
            target, [&target] { return target.alpha(); }, [&target](float a) { target.SetAlpha(a); }, to,
            time);
    }
    template <Colourable T>
    static Tween& Color(T& target, glm::vec4 to, float time) {
        return Color(
            target, [&target] { return glm::vec4(target.color()); },
            [&target](const glm::vec4& c) { target.SetColor(c); }, to, time);
    }

    /// Stop every tween of this object (and of its components) without completing it.
    static void Cancel(GameObject& target);
    static void Cancel(TweenId id);
    static bool IsTweening(const GameObject& target);
    static bool IsTweening(TweenId id);

    void Animate(float deltaTime, float unscaledDeltaTime) override;
    std::size_t activeCount() const;

private:
    Tween& Add(GameObject& target, Object& guard, float time, Tween::Begin begin);
    Tween* Find(TweenId id) const;

    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine
