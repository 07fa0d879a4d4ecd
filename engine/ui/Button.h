#pragma once
// A push button: onClick runs when a press is released over it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button final : public Selectable {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
    void OnSubmit() override { onClick.Invoke(); }
};

}  // namespace engine
