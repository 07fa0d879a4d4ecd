#pragma once
// One running tween: it waits its delay, reads its start value when it begins, then drives its
// target along an ease curve for one or more passes. It holds handles to its target, so a tween
// whose target is destroyed simply stops. Made by the Tweens kit; set it up by chaining:
//   Tweens::Move(coin, counterPos, 0.3f).SetEase(Ease::InOutFlash).SetIgnoreTimeScale().OnComplete(f);
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace engine {

using TweenId = std::uint64_t;

enum class LoopType {
    Restart,   ///< every pass runs from the start value to the end value
    PingPong,  ///< every other pass runs backwards
};

class Tween {
public:
    /// Writes the value at an eased share of the way (which may leave 0..1 for OutBack or Punch).
    using Apply = std::function<void(float eased)>;
    /// Reads the start value when the tween begins and returns how to write the values after it.
    using Begin = std::function<Apply()>;

    enum class Status { Running, Finished, Stopped };

    Tween(TweenId id, GameObject& target, Object& guard, float duration, Begin begin);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Run `passes` passes in all (-1: forever).
    Tween& SetLoops(int passes, LoopType type = LoopType::Restart);
    /// Count the duration and the delay in real time, so a time scale of 0 does not freeze it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    /// Called once, after the last pass wrote the end value (never for a cancelled tween).
    Tween& OnComplete(std::function<void()> callback);

    TweenId id() const { return id_; }
    /// The object the tween belongs to, as Cancel(GameObject&) sees it; null once destroyed.
    GameObject* target() const { return target_.get(); }
    bool cancelled() const { return cancelled_; }
    void Cancel() { cancelled_ = true; }

    /// Move on by one frame; Finished means the caller should now run the completion callback.
    Status Advance(float deltaTime, float unscaledDeltaTime);
    void Complete() const;

private:
    float EasedAt(float progress, int pass) const;
    bool LastPass() const { return passes_ >= 0 && pass_ + 1 >= passes_; }

    TweenId id_;
    Ref<GameObject> target_;
    Ref<Object> guard_;
    float duration_;
    Begin begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::Linear;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0;
    float elapsed_ = 0;
    int passes_ = 1;
    int pass_ = 0;
    bool realTime_ = false;
    bool cancelled_ = false;
};

}  // namespace engine
