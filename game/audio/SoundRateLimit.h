#pragma once
// Lets a stream of like sounds through only so fast: at most `maxStarts` starts within any
// `window` seconds. A minigun's hail of impacts thins out to a few voices instead of dozens.
#include <deque>

class SoundRateLimit {
public:
    SoundRateLimit(int maxStarts, float window);

    /// Whether a sound may start at `now` (seconds, never going back); a start that may is counted.
    bool TryStart(float now);

private:
    int maxStarts_;
    float window_;
    std::deque<float> starts_;  ///< the counted starts still inside the window
};
