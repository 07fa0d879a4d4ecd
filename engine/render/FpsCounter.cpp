#include "engine/render/FpsCounter.h"

namespace engine {

void FpsCounter::Tick(double realtime) {
    if (windowStart_ < 0) {
        windowStart_ = realtime;  // the first frame only opens the window: it has no duration yet
        return;
    }
    ++frames_;
    const double elapsed = realtime - windowStart_;
    if (elapsed < kWindow) return;
    fps_ = static_cast<float>(frames_ / elapsed);
    frameMs_ = static_cast<float>(elapsed * 1000 / frames_);
    windowStart_ = realtime;
    frames_ = 0;
}

}  // namespace engine
