#pragma once
// The intro of a UI element: it slides, fades, changes colour and scales in from its start state
// each time it is shown, and again every `RepeatingTime` seconds while it stays shown. Of the ease
// settings only the colour's is applied; slides, fades and scaling keep the tween's default ease.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace UICustomAnimator {

class UIAnimator : public engine::Component {
public:
    bool MoveInX = true;
    float StartX = 0, EndX = 0;
    engine::Ease XEasy = engine::Ease::Linear;
    bool MoveInY = false;
    float StartY = 0, EndY = 0;
    engine::Ease YEasy = engine::Ease::Linear;
    bool ScaleXY = false;
    float StartScale = 0, EndScale = 1;
    engine::Ease ScaleEase = engine::Ease::InOutBounce;
    float ScaleTime = 0.5f;
    bool DoFade = true;
    float StartAlpha = 0;
    engine::Ease AlphaEase = engine::Ease::Linear;
    bool isImage = true, isText = false;
    bool DoColorTween = false;
    glm::vec4 StartColor{1, 1, 1, 0}, EndColor{1, 1, 1, 1};
    float DoColorTime = 1;
    engine::Ease ColorEase = engine::Ease::Linear;
    float time = 1;   ///< slide seconds; each half of the fade takes half of it
    float delay = 1;  ///< scaled seconds from the start state to the tweens
    bool IgnoreTimescale = true;
    bool StartOnEnable = true;
    bool Repeating = true;
    float RepeatingTime = 5;
    bool DisableOnComplete = false;
    engine::Ref<engine::GameObject> DisableObject;

    void OnEnable() override;
    void OnDisable() override;

    /// Slide from StartX to EndX (true) or back (false) over `time`.
    void MoveXInOut(bool status);
    void OnCompleteDisable();
    /// One run now: the start state, the delay, then the tweens.
    void Animate();

private:
    engine::Routine Run();
    engine::Routine RepeatRuns();
    void PutInStartState();
    void StartTweens();
    void SlideX(float from, float to);

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> text_;
};

}  // namespace UICustomAnimator
