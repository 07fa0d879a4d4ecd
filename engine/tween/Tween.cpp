/*
 * Steps one tween through its delay, start and passes. Advance does the timing and writes values
 * through the function that begin_ returned; it only reports Finished, and the caller then runs
 * Complete. Settings are read as the tween advances, so they can be chained after it is made.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(TweenId id, GameObject& target, Object& guard, float duration, Begin begin)
    : id_(id), target_(&target), guard_(&guard), duration_(duration), begin_(std::move(begin)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int passes, LoopType type) {
    // A count of 0 becomes 1; a negative one becomes -1, for which LastPass is never true.
    passes_ = passes < 0 ? -1 : std::max(passes, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    realTime_ = ignore;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

float Tween::EasedAt(float progress, int pass) const {
    const bool backwards = loopType_ == LoopType::PingPong && pass % 2 == 1;
    return ApplyEase(ease_, backwards ? 1 - progress : progress);
}

Tween::Status Tween::Advance(float deltaTime, float unscaledDeltaTime) {
    if (cancelled_ || !guard_ || !target_) return Status::Stopped;
    float step = realTime_ ? unscaledDeltaTime : deltaTime;
    if (delay_ > 0) {
        delay_ -= step;
        if (delay_ > 0) return Status::Running;
        // Time beyond the delay goes to the tween: a 0.1 s delay and a 0.25 s step leave 0.15 s.
        step = -delay_;
        delay_ = 0;
    }
    // The start value is read once, here, so later passes reuse it.
    if (!apply_) apply_ = begin_();
    elapsed_ += step;
    // A zero-length tween jumps to its end at once, whatever its loops.
    if (duration_ <= 0) pass_ = passes_ < 0 ? 0 : passes_ - 1;
    // One long step may cross several passes: 0.7 s into 0.3 s passes leaves 0.1 s in the third.
    while (duration_ <= 0 || elapsed_ >= duration_) {
        if (duration_ <= 0 || LastPass()) {
            apply_(EasedAt(1, pass_));
            return Status::Finished;
        }
        elapsed_ -= duration_;
        ++pass_;
    }
    apply_(EasedAt(elapsed_ / duration_, pass_));
    return Status::Running;
}

void Tween::Complete() const {
    if (onComplete_) onComplete_();
}

}  // namespace engine
