#pragma once
// An on-screen control held down for a task (planting the bomb): the finger's press and release
// go to the task's item.
#include "engine/core/Object.h"
#include "engine/ui/UIBehaviour.h"

class PlayerPickUpItemScript;

class HoldButton final : public engine::UIBehaviour {
public:
    engine::Ref<PlayerPickUpItemScript> item;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnDisable() override;
    bool held() const { return held_; }

private:
    bool held_ = false;
};
