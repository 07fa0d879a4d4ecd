#include "game/player/ScreenLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

const engine::GameObject* Showing(std::string_view name) {
    for (const auto& object : engine::World::Current().objects())
        if (object->name == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

engine::Button* PressableButton(const engine::GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name == name && button->InteractableInHierarchy()) return button;
    return nullptr;
}
