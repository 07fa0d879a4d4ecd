/*
 * Fills the current task's bar frame by frame in a coroutine. SetUI picks the current task, which
 * ShowUI can then fill again; fillamount is the shared progress, set to 0 before a fill starts. At
 * the default speed of 0.5 per second a single fill takes about 2 s.
 */
#include "game/menu/UI_fillbar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace storyModeAlt {

UI_fillbar* UI_fillbar::instance = nullptr;

void UI_fillbar::Awake() {
    instance = this;
}

void UI_fillbar::OnDestroy() {
    // Another bar may have taken over instance since; then it stays.
    if (instance == this) instance = nullptr;
}

void UI_fillbar::SetUI(int type2, float /*time*/, bool state) {
    if (type2 < 0 || type2 >= static_cast<int>(tasks.size())) return;
    current_ = tasks[static_cast<std::size_t>(type2)];
    if (current_) current_->SetActive(state);
    fillamount = 0;
    StartCoroutine(FillRoutine());
}

void UI_fillbar::ShowUI() {
    fillamount = 0;
    StartCoroutine(FillRoutine());
}

void UI_fillbar::HideTask(int type2) {
    if (type2 < 0 || type2 >= static_cast<int>(tasks.size())) return;
    if (engine::GameObject* task = tasks[static_cast<std::size_t>(type2)].get()) task->SetActive(false);
    if (tasks[static_cast<std::size_t>(type2)] == current_) {
        // Stopped routines do not reach their own decrement, so the count is cleared by hand;
        // otherwise running() would stay true.
        StopAllCoroutines();
        running_ = 0;
    }
}

void UI_fillbar::ShowFill() {
    if (!current_ || current_->transform().childCount() == 0) return;
    if (auto* fill = current_->transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
        fill->fillAmount = std::min(fillamount, 1.0f);
}

engine::Routine UI_fillbar::FillRoutine() {
    ++running_;
    while (fillamount < 1) {
        fillamount += engine::Time::deltaTime() * fillspeed;
        ShowFill();
        co_await engine::NextFrame();
    }
    --running_;
}

}  // namespace storyModeAlt
