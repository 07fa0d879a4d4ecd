/*
 * Advances the engine's clocks once per frame and exposes them through static getters that read
 * the current engine's Clock. Values kept in double are narrowed to float by most getters, so the
 * AsDouble variants suit long sessions.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// With a real delta of 0.5, a maximum of 0.1 and a time scale of 0.5, realtime gains 0.5,
// unscaledTime 0.1 and time 0.05. Negative deltas count as 0, so no clock runs backwards.
void Clock::Advance(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    realtime += realDelta;
    unscaledDeltaTime = static_cast<float>(std::min<double>(realDelta, maximumDeltaTime));
    unscaledTime += unscaledDeltaTime;
    const double scaled = static_cast<double>(unscaledDeltaTime) * timeScale;
    deltaTime = static_cast<float>(scaled);
    time += scaled;
    ++frameCount;
}

namespace {
Clock& clock() { return Engine::Current().clock(); }
}  // namespace

float Time::deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(clock().time); }
double Time::timeAsDouble() { return clock().time; }
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(clock().realtime); }
double Time::realtimeAsDouble() { return clock().realtime; }
float Time::timeSinceLevelLoad() { return static_cast<float>(clock().time - clock().levelLoadTime); }
float Time::timeScale() { return clock().timeScale; }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
std::uint64_t Time::frameCount() { return clock().frameCount; }

// A scale of 0 is accepted and halts scaled time, while the unscaled and real clocks go on.
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::ErrorF("Time scale ", scale, " refused; it must be a finite value of 0 or more");
        return;
    }
    clock().timeScale = scale;
}

}  // namespace engine
