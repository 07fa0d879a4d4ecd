#include "game/menu/UI_fillbar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace storyModeAlt {

UI_fillbar* UI_fillbar::instance = nullptr;

void UI_fillbar::Awake() {
    instance = this;
}

void UI_fillbar::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UI_fillbar::SetUI(int type2, float, bool state) {
    current_ = type2 >= 0 && type2 < static_cast<int>(tasks.size()) ? tasks[static_cast<std::size_t>(type2)]
                                                                    : engine::Ref<engine::GameObject>{};
    if (engine::GameObject* task = current_.get()) task->SetActive(state);
    fillamount = 0;
    StartCoroutine(Fill());
}

void UI_fillbar::ShowUI() {
    fillamount = 0;
    StartCoroutine(Fill());
}

engine::Routine UI_fillbar::Fill() {
    while (fillamount < 1) {
        fillamount = std::min(1.0f, fillamount + engine::Time::deltaTime() * fillspeed);
        if (engine::GameObject* task = current_.get(); task && task->transform().childCount() > 0)
            if (auto* fill = task->transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
                fill->fillAmount = fillamount;
        co_await engine::NextFrame();
    }
}

}  // namespace storyModeAlt
