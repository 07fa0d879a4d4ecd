/*
 * Plays a timed run of tweens on the component's own UI element: start state, delay, then slide,
 * fade, colour and scale side by side, as the flags ask. OnEnable looks up the targets that the
 * steps of a run share through the cached refs, so it must come before Animate. Run and RepeatRuns
 * are coroutines, and disabling ends both them and the tweens. SlideX stands apart from the runs
 * and can fetch its own target.
 */
#include "game/menu/UIAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UICustomAnimator {

namespace {

engine::Tween& AlphaTween(engine::Image& image, float to, float seconds) {
    // Getter and setter hold a plain reference, so the tween must not outlive the image.
    return engine::Tweens::Fade(
        image, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, to, seconds);
}

template <class G>
engine::Tween& ColorTween(G& graphic, glm::vec4 to, float seconds) {
    return engine::Tweens::Color(
        graphic, [&graphic] { return graphic.color; }, [&graphic](const glm::vec4& c) { graphic.color = c; },
        to, seconds);
}

}  // namespace

void UIAnimator::OnEnable() {
    rect_ = GetComponent<engine::RectTransform>();
    // With isImage false the ref stays empty, and the fade and the image's colour change are
    // skipped even if their flags are set.
    image_ = isImage ? GetComponent<engine::Image>() : nullptr;
    text_ = isText ? GetComponent<engine::Text>() : nullptr;
    if (StartOnEnable) Animate();
    if (Repeating) StartCoroutine(RepeatRuns());
}

void UIAnimator::OnDisable() {
    // Routines stop with the object; the tweens under way stop here too.
    engine::Tweens::Cancel(gameObject());
}

void UIAnimator::Animate() {
    StartCoroutine(Run());
}

engine::Routine UIAnimator::RepeatRuns() {
    for (;;) {
        // Runs are started, not awaited, so RepeatingTime has to exceed the delay plus the longest
        // tween to keep them from overlapping. With the defaults a run takes 1 s of delay and 1 s
        // of tweens, and the next starts 5 s after the last.
        co_await engine::WaitForSeconds(RepeatingTime);
        Animate();
    }
}

engine::Routine UIAnimator::Run() {
    PutInStartState();
    // The element rests in its start state during this wait, which runs in scaled time even when
    // IgnoreTimescale is set for the tweens.
    co_await engine::WaitForSeconds(delay);
    StartTweens();
}

void UIAnimator::PutInStartState() {
    if (engine::RectTransform* rt = rect_.get()) {
        if (MoveInX) rt->anchoredPosition.x = StartX;
        if (MoveInY) rt->anchoredPosition.y = StartY;
    }
    engine::Image* image = image_.get();
    if (DoFade && image) image->color.a = StartAlpha;
    if (DoColorTween) {
        // Coming after the fade's start value, this replaces the image's whole colour, so with
        // both flags set StartColor's alpha wins over StartAlpha.
        if (image) image->color = StartColor;
        if (engine::Text* text = text_.get()) text->color = StartColor;
    }
    if (ScaleXY) transform().SetLocalScale(glm::vec3(StartScale));
}

void UIAnimator::StartTweens() {
    if (engine::RectTransform* rt = rect_.get(); rt && (MoveInX || MoveInY)) {
        // One tween moves both axes, so an axis that takes no part gets its present value as
        // target: with only MoveInX set and y at 40, the target is (EndX, 40).
        const glm::vec2 to{MoveInX ? EndX : rt->anchoredPosition.x, MoveInY ? EndY : rt->anchoredPosition.y};
        engine::Tweens::AnchoredPosition(
            *rt, [rt] { return rt->anchoredPosition; },
            [rt](const glm::vec2& p) { rt->anchoredPosition = p; }, to, time)
            .SetIgnoreTimeScale(IgnoreTimescale);
    }
    engine::Image* image = image_.get();
    if (DoFade && image) {
        // In, then out again: the fade back runs in scaled time.
        AlphaTween(*image, 1, time * 0.5f).SetIgnoreTimeScale(IgnoreTimescale).OnComplete([this] {
            if (engine::Image* faded = image_.get()) AlphaTween(*faded, 0, time * 0.5f);
        });
    }
    if (DoColorTween) {
        if (image)
            ColorTween(*image, EndColor, DoColorTime).SetEase(ColorEase).SetIgnoreTimeScale(IgnoreTimescale);
        if (engine::Text* text = text_.get())
            ColorTween(*text, EndColor, DoColorTime).SetEase(ColorEase).SetIgnoreTimeScale(IgnoreTimescale);
    }
    if (ScaleXY)
        engine::Tweens::Scale(gameObject(), glm::vec3(EndScale), ScaleTime)
            .SetIgnoreTimeScale(IgnoreTimescale);
}

void UIAnimator::SlideX(float from, float to) {
    // A slide may be asked for before OnEnable has filled rect_, hence the lookup.
    engine::RectTransform* rt = rect_ ? rect_.get() : GetComponent<engine::RectTransform>();
    if (!rt) return;
    // The jump comes first so that the tween starts from here; y stays as it is. IgnoreTimescale
    // is not applied to this slide.
    rt->anchoredPosition.x = from;
    engine::Tweens::AnchoredPosition(
        *rt, [rt] { return rt->anchoredPosition; }, [rt](const glm::vec2& p) { rt->anchoredPosition = p; },
        {to, rt->anchoredPosition.y}, time);
}

void UIAnimator::MoveXInOut(bool status) {
    status ? SlideX(StartX, EndX) : SlideX(EndX, StartX);
}

void UIAnimator::OnCompleteDisable() {
    if (DisableOnComplete)
        if (engine::GameObject* object = DisableObject.get()) object->SetActive(false);
}

}  // namespace UICustomAnimator
