#pragma once
// A fade of a UI subtree: each time it is enabled the canvas group on its object goes from `from` to
// `to` alpha over `seconds` of real time (so it also runs while the game is frozen). Disabled, the
// group rests at `from`, ready for the next run.
#include "engine/core/Component.h"

class FadeAnimation : public engine::Component {
public:
    float from = 0;
    float to = 1;
    float seconds = 0.5f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha) const;

    float elapsed_ = 0;
};
