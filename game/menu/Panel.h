#pragma once
// Switches lists of objects on and off, and calls its listeners, when its own object is shown or hidden.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class Panel : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    Objects OnEnablesOn, OnEnablesOff, OnDisablesOn, OnDisablesOff;
    std::vector<std::function<void()>> OnEnablecall, OnDisablecall;

    void OnEnable() override;
    void OnDisable() override;

private:
    static void Apply(const Objects& on, const Objects& off, const std::vector<std::function<void()>>& calls);
};
