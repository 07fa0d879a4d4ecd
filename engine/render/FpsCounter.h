#pragma once
// Frames per second and mean frame time over the last half second of real time.

namespace engine {

class FpsCounter {
public:
    /// Count one frame shown at `realtime` seconds.
    void Tick(double realtime);
    float fps() const { return fps_; }
    float frameMilliseconds() const { return frameMs_; }

private:
    static constexpr double kWindow = 0.5;
    double windowStart_ = -1;
    int frames_ = 0;
    float fps_ = 0;
    float frameMs_ = 0;
};

}  // namespace engine
