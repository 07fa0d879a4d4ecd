/*
 * Drives the global time scale, with StopTime and StartTime as the switches and Update as the ramp
 * back to 1. The static isTime links them: StopTime clears it, so Update leaves a frozen game at
 * 0.
 */
#include "game/weapons/SlomoTimeManagerScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/mission/GP_UIManagerScript.h"

SlomoTimeManagerScript* SlomoTimeManagerScript::Instance = nullptr;
bool SlomoTimeManagerScript::isTime = false;

void SlomoTimeManagerScript::Awake() {
    if (!Instance) Instance = this;
    if (engine::Time::timeScale() < 1) engine::Time::SetTimeScale(1);
}

void SlomoTimeManagerScript::Start() {
    if (!UIM) UIM = GP_UIManagerScript::instance;
}

void SlomoTimeManagerScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SlomoTimeManagerScript::StopTime() {
    isTime = false;
    engine::Time::SetTimeScale(0);
}

void SlomoTimeManagerScript::StartTime() {
    isTime = true;
    engine::Time::SetTimeScale(1);
}

bool SlomoTimeManagerScript::MayRecover() const {
    const GP_UIManagerScript* ui = UIM.get();
    const engine::GameObject* body = player.get();
    return isTime && ui && !ui->isGamePause && body && body->activeInHierarchy();
}

void SlomoTimeManagerScript::Update() {
    if (!MayRecover()) return;
    // Unscaled time is needed because scaled time stands still at scale 0. With slowDownLength 2,
    // a frame of 0.02 s adds 0.01.
    const float climbed = engine::Time::timeScale() + engine::Time::unscaledDeltaTime() / slowDownLength;
    engine::Time::SetTimeScale(std::clamp(climbed, 0.0f, 1.0f));
}
