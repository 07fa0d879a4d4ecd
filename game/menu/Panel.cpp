/*
 * Switches objects first and runs the callbacks last, so these find the new state in place; an
 * object in both lists ends up off, and empty entries are skipped.
 */
#include "game/menu/Panel.h"

#include "engine/core/GameObject.h"

void Panel::Apply(const Objects& on, const Objects& off, const std::vector<std::function<void()>>& calls) {
    for (const auto& object : on)
        if (engine::GameObject* shown = object.get()) shown->SetActive(true);
    for (const auto& object : off)
        if (engine::GameObject* hidden = object.get()) hidden->SetActive(false);
    for (const auto& call : calls)
        if (call) call();
}

void Panel::OnEnable() {
    Apply(OnEnablesOn, OnEnablesOff, OnEnablecall);
}

void Panel::OnDisable() {
    Apply(OnDisablesOn, OnDisablesOff, OnDisablecall);
}
