#pragma once
// A running clock on a label: minutes " : " whole seconds, counting on from zero.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class TimeCalculatorScript : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;
    float seconds = 0;
    int minutes = 0;
    int hours = 0;

    void Update() override;
};
