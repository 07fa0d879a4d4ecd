/*
 * Looks up screen objects and buttons by name, using the current ScreenGlance where it can and
 * walking the world otherwise.
 */
#include "game/player/ScreenLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/player/ScreenGlance.h"

const engine::GameObject* Showing(std::string_view name) {
    if (const ScreenGlance* glance = ScreenGlance::Current()) {
        // For a watched name, null from the glance is final: the object is not showing, and no
        // second walk is needed.
        if (glance->Watches(name)) return glance->Find(name);
        ScreenGlance::Watch(name);
    }
    for (const auto& object : engine::World::Current().objects())
        if (object->name == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

engine::Button* PressableButton(const engine::GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name == name && button->InteractableInHierarchy()) return button;
    return nullptr;
}
