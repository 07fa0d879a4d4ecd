/*
 * Adds up the points of kills that follow closely and shows the sum. Enabling starts a new sum,
 * InCreaseDamagepoint adds to it, and Show restarts the delay after which the object hides itself.
 */
#include "game/tdm/TDMKillCalcScipt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kShowSeconds = 1.5f;
constexpr int kPointsPerKill = 50;
}  // namespace

void TDMKillCalcScipt::OnEnable() {
    gainPoints = defaultAmount;
    Show();
}

void TDMKillCalcScipt::OnDisable() {
    defaultAmount = kPointsPerKill;
}

void TDMKillCalcScipt::InCreaseDamagepoint() {
    // Drops the pending hide: a second kill 1 s after the first keeps "100+" up until 2.5 s, not
    // 1.5 s.
    CancelInvoke("AutoDisableText");
    gainPoints += kPointsPerKill;
    Show();
}

void TDMKillCalcScipt::Show() {
    if (engine::Text* label = damagePointTM.get()) label->text = std::to_string(gainPoints) + "+";
    Invoke("AutoDisableText", kShowSeconds);
}

void TDMKillCalcScipt::AutoDisableText() {
    gameObject().SetActive(false);
}
