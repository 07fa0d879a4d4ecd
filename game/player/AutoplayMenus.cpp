#include "game/player/AutoplayMenus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/mission/MissionResultScreen.h"

namespace {

/// The live, pressable button named `name` under `root`.
engine::Button* PressableButton(const engine::GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name == name && button->interactable()) return button;
    return nullptr;
}

/// The result screen's way on: the next mission after a win, the same one again after a loss.
engine::Button* ResultScreenChoice() {
    for (const auto& object : engine::World::Current().objects()) {
        const auto* screen = object->GetComponent<MissionResultScreen>();
        if (!screen || !object->activeInHierarchy() || !screen->paidOut()) continue;
        if (engine::Button* next = PressableButton(*object, "NEXT")) return next;
        return PressableButton(*object, "RETRY");
    }
    return nullptr;
}

/// The mission list's next mission to play.
engine::Button* MissionListChoice() {
    for (const auto& object : engine::World::Current().objects())
        if (const auto* list = object->GetComponent<MissionSelectionScreen>(); list && object->activeInHierarchy())
            return list->CurrentMissionButton();
    return nullptr;
}

/// The loading overlay is up and takes every touch.
bool Loading() {
    const LoadingScreen* loading = LoadingScreen::instance;
    const engine::GameObject* overlay = loading ? loading->Loading_BG.get() : nullptr;
    return overlay && overlay->activeInHierarchy();
}

}  // namespace

engine::Button* AutoplayMenus::Choice() {
    if (Loading()) return nullptr;
    if (engine::Button* result = ResultScreenChoice()) return result;
    return MissionListChoice();
}

void AutoplayMenus::Press(const engine::Button& button) {
    touchAt_ = button.GetComponent<engine::RectTransform>()->screenRect().center();
    engine::Input::Current().pointerTracker().Down(kFingerId, touchAt_);
    fingerDown_ = pressed_ = true;
}

void AutoplayMenus::Lift() {
    engine::Input::Current().pointerTracker().Up(kFingerId, touchAt_);
    fingerDown_ = false;
}

void AutoplayMenus::Update() {
    if (fingerDown_) return Lift();
    const float dt = engine::Time::unscaledDeltaTime();
    // Screens are looked over ten times a second, as an eye would, not searched for every frame.
    sinceLook_ += dt;
    if (sinceLook_ >= kLookInterval) {
        sinceLook_ = 0;
        engine::Button* choice = Choice();
        if (choice != seen_.get()) {
            seen_ = choice;
            seenFor_ = 0;
            pressed_ = false;
            return;
        }
    }
    engine::Button* choice = seen_.get();
    if (!choice || pressed_) return;
    seenFor_ += dt;
    if (seenFor_ >= lookSeconds) Press(*choice);
}
