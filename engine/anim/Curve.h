#pragma once
// A keyframed value over time: positions and scales (glm::vec3) or rotations (glm::quat).
// Between keys the value moves linearly, or smoothly (easing out of one key and into the next, so
// it rests for an instant on every key). Before the first key and after the last it holds.
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

enum class Interpolation { Linear, Smooth };

template <class T>
struct Keyframe {
    float time;
    T value;
};

inline glm::vec3 Interpolate(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}
inline glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

template <class T>
class Curve {
public:
    Curve() = default;
    /// `keys` in any order; they are sorted by time.
    Curve(std::vector<Keyframe<T>> keys, Interpolation interpolation)
        : keys_(std::move(keys)), interpolation_(interpolation) {
        std::sort(keys_.begin(), keys_.end(),
                  [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    }

    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// The value at `time`; the curve must not be empty.
    T Evaluate(float time) const {
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
        if (next == keys_.begin()) return keys_.front().value;
        if (next == keys_.end()) return keys_.back().value;
        const Keyframe<T>& before = *(next - 1);
        float t = (time - before.time) / (next->time - before.time);
        if (interpolation_ == Interpolation::Smooth) t = t * t * (3 - 2 * t);
        return Interpolate(before.value, next->value, t);
    }

private:
    std::vector<Keyframe<T>> keys_;
    Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace engine
