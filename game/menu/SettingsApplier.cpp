/*
 * Reads settings from GameSettings and pushes them into the live objects that use them. Nothing is
 * stored here, so a caller has to write a new value before calling the matching method. Methods
 * whose target is absent, such as the mission UI or the renderer, do nothing. Component values are
 * set on the objects present at the time of the call, so objects created later need another call.
 */
#include "game/menu/SettingsApplier.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/GameSettings.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"
#include "game/weapons/HandWeapon.h"
#include "game/weapons/genericShooter.h"

namespace {

/// Every live component of type T in the scene.
template <class T, class F>
void ForEach(F&& apply) {
    for (const auto& object : engine::World::Current().objects())
        for (T* component : object->template GetComponents<T>()) apply(*component);
}

}  // namespace

// Frame rate, fullscreen and touch controls are not included; each needs its own call.
void SettingsApplier::ApplyAll() {
    ApplyAudio();
    ApplyLook();
    ApplyFieldOfView();
    ApplyQuality();
    ApplyTextSize();
}

void SettingsApplier::ApplyAudio() {
    SoundManagerScript::ApplyVolumes();
}

void SettingsApplier::ApplyLook() {
    GP_UIManagerScript* ui = GP_UIManagerScript::instance;
    if (!ui) return;
    const float x = GameSettings::Read(GameSettings::LookSensitivityX);
    const float y = GameSettings::LookSensitivityY();
    const float aim = GameSettings::Read(GameSettings::AimSensitivity);
    ui->defaultSensitivity = x;
    if (playerrotate* yaw = ui->rotCameraX.get()) {
        yaw->normalSens = x;
        // Aim sensitivity is a factor on the look speed: a speed of 4 with a factor of 0.5 aims at
        // 2.
        yaw->aimSens = x * aim;
    }
    if (camerarotate* pitch = ui->rotCameraY.get()) {
        pitch->normalSens = y;
        pitch->aimSens = y * aim;
        pitch->invertY = GameSettings::IsOn(GameSettings::InvertLookY);
    }
}

void SettingsApplier::ApplyFieldOfView() {
    const auto fov = static_cast<float>(GameSettings::Read(GameSettings::FieldOfView));
    // Each gun keeps its own zoom: its aiming view narrows by the share it was authored with.
    ForEach<genericShooter>([fov](genericShooter& gun) {
        // Must run before normalFOV is overwritten, since the old value is the divisor. A gun with
        // 60 normal and 30 aiming goes to 40 aiming at a new view of 80; applying 80 again
        // multiplies by 1 and changes nothing.
        if (gun.normalFOV > 0) gun.aimFOV *= fov / gun.normalFOV;
        gun.normalFOV = fov;
    });
    ForEach<HandWeapon>([fov](HandWeapon& weapon) { weapon.normalFOV = fov; });
}

void SettingsApplier::ApplyQuality() {
    if (engine::Renderer* renderer = engine::Renderer::Find())
        renderer->SetQualityLevel(GameSettings::Read(GameSettings::GameQuality));
}

void SettingsApplier::ApplyFrameRate() {
    engine::Renderer* renderer = engine::Renderer::Find();
    if (!renderer) return;
    renderer->SetVSync(GameSettings::IsOn(GameSettings::VSync));
    renderer->SetFrameRateCap(GameSettings::FrameRateCap());
}

void SettingsApplier::ApplyFullscreen(bool on) {
    if (engine::Renderer* renderer = engine::Renderer::Find()) renderer->SetFullscreen(on);
}

// Can be repeated freely, because the reference size is always computed from 1920 by 1080 and not
// from its current value. A size of 1.25 gives 1536 by 864.
void SettingsApplier::ApplyTouchControls(engine::Canvas* controls) {
    if (!controls) return;
    // On each control rather than the canvas, whose own group fades the controls while a panel is open.
    const float opacity = GameSettings::Read(GameSettings::TouchControlsOpacity);
    for (engine::Transform* child : controls->transform().children()) {
        auto* group = child->gameObject().GetComponent<engine::CanvasGroup>();
        // Added only when missing, so later calls reuse the same group.
        if (!group) group = &child->gameObject().AddComponent<engine::CanvasGroup>();
        group->alpha = opacity;
    }
    // A smaller reference size draws every control larger; anchored to the corners, they grow inwards.
    controls->referenceResolution =
        glm::vec2(1920, 1080) / GameSettings::Read(GameSettings::TouchControlsSize);
}

void SettingsApplier::ApplyTextSize() {
    // Sets the scale outright, so repeated calls do not add up.
    engine::Text::SetSizeScale(GameSettings::IsOn(GameSettings::LargerText) ? kLargerText : 1);
}
