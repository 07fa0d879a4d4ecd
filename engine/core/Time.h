#pragma once
// Game time of the current engine. Scaled time = real frame time (clamped) × time scale; it is kept
// in double precision so a time scale of 0.00001 still moves it forward late in a session.
#include <cstdint>

namespace engine {

/// The engine's clock values; advanced once per frame by the engine.
struct Clock {
    double time = 0;               ///< scaled seconds since start
    double unscaledTime = 0;       ///< real seconds since start, clamped per frame
    double realtime = 0;           ///< real seconds since start, not clamped
    double levelLoadTime = 0;      ///< scaled `time` when the active scene was loaded
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;  ///< a hitch longer than this is not a jump of seconds
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;

    /// Move every clock forward by one frame of `realDelta` seconds.
    void Advance(double realDelta);
};

/// Static access to the current engine's clock, as gameplay code reads it.
class Time {
public:
    static float deltaTime();          ///< scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);  ///< negative or non-finite values are refused
    static float fixedDeltaTime();
    static std::uint64_t frameCount();
};

}  // namespace engine
