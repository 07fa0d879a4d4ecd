/*
 * Maps clamped progress to an eased share of the way. ApplyEase picks the curve, and the helpers
 * before it hold the longer formulas. Nothing here keeps state, so progress may be asked for in
 * any order, backwards included.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float OutBounce(float t) {
    // Because n is d squared, neighbouring arcs meet at 1: at t = 1 / d the first gives 1 and the
    // second 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [](float u, float top) { return n * u * u + top; };
    if (t < 1 / d) return arc(t, 0);
    if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
    return arc(t - 2.625f / d, 0.984375f);
}

float InOutPower(float t, float power) {
    // The halves meet at 0.5; with power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

float OutBack(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    // Starts at 1 - c3 + c1 = 0 and peaks at about 1.1 near t = 0.58.
    return 1 + c3 * u * u * u + c1 * u * u;
}

// Three flickers around an in-out path, fading out so the end is hit exactly.
float InOutFlash(float t) {
    constexpr float flashes = 3, depth = 0.35f;
    return InOutPower(t, 2) + depth * (1 - t) * std::sin(2 * std::numbers::pi_v<float> * flashes * t);
}

float Punch(float t) {
    // At t = 0.5 this is -0.5: the target swings past its start to the other side.
    return (1 - t) * std::sin(3 * std::numbers::pi_v<float> * t);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutFlash:
            return InOutFlash(t);
        case Ease::Punch:
            return Punch(t);
    }
    return t;
}

}  // namespace engine
