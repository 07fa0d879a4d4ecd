#pragma once
// The HUD's task list: one progress bar per kind of task (0 cutting the bomb's wires, 2 raising the
// flag, 3 the bomb's clock), filled over time while its task runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace storyModeAlt {

class UI_fillbar : public engine::Component {
public:
    static UI_fillbar* instance;

    std::vector<engine::Ref<engine::GameObject>> tasks;  ///< by task type; child 0 carries the fill image
    float fillamount = 0.4f;
    float fillspeed = 0.5f;  ///< per second

    void Awake() override;
    void OnDestroy() override;

    /// Make task `type2` the current one, show or hide it and fill it from empty.
    void SetUI(int type2, float time, bool state);
    /// Fill the current task again from empty.
    void ShowUI();
    /// Hide task `type2`; a hidden bar stops filling.
    void HideTask(int type2);
    engine::Routine FillRoutine();

    bool running() const { return running_ > 0; }

private:
    void ShowFill();
    engine::Ref<engine::GameObject> current_;
    int running_ = 0;  ///< fill routines going
};

}  // namespace storyModeAlt
