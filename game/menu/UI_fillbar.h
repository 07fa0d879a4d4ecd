#pragma once
// The progress bar of a timed task (raising the flag of a capture): the task's bar fills from empty
// to full at `fillspeed` per second. Each start adds a further filling routine, so two starts fill
// twice as fast.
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

    std::vector<engine::Ref<engine::GameObject>> tasks;  ///< by task type; child 0 carries the fill
    float fillamount = 0.4f;
    float fillspeed = 0.5f;  ///< per second

    void Awake() override;
    void OnDestroy() override;

    /// Show or hide the bar of task `type2` and start filling it from empty; `time` is not used.
    void SetUI(int type2, float time, bool state);
    void ShowUI();

private:
    engine::Routine Fill();

    engine::Ref<engine::GameObject> current_;
};

}  // namespace storyModeAlt
