#include "game/mission/HealthKitHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"

HealthKitHandlerScript* HealthKitHandlerScript::Instance = nullptr;

namespace {

// A story heal climbs to the full 1000 in steps of 5; a match heal to 250 in steps of 50.
constexpr float kStoryStep = 5, kStoryLimit = 1000;
constexpr float kMatchStep = 50, kMatchLimit = 250;

}  // namespace

void HealthKitHandlerScript::Awake() {
    Instance = this;
    control_ = ConsumableControl(btnHealthKit, filler, healthKitCounterTM, insulinBlocker);
    if (!statsHolder) statsHolder = MMDataPersistenceHolderScript::Instance;
    healthKitCounter = engine::PlayerPrefs::GetInt(keys::haveHealthKit, 0);
    Control().Show(healthKitCounter, false);
}

void HealthKitHandlerScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool HealthKitHandlerScript::HealthFull() const {
    const playercontroller* player = playerHandler.get();
    return !player || player->hitpoints >= player->maxhitpoints;
}

void HealthKitHandlerScript::OnHealthKitClick() {
    if (HealthFull()) {
        CheckMediKit();
        return;
    }
    --healthKitCounter;
    ConsumableControl control = Control();
    control.Block();
    if (healthKitCounter >= 0) {
        ++used_;
        if (cooldown_) StopCoroutine(cooldown_);
        cooldown_ =
            StartCoroutine(ConsumableControl::Cooldown(control, [this] { return healthKitCounter <= 0; }));
        // A second kit while one still heals takes over from it rather than doubling the rate.
        if (healing_) StopCoroutine(healing_);
        healing_ = StartCoroutine(Healing());
        engine::PlayerPrefs::SetInt(keys::haveHealthKit,
                                    engine::PlayerPrefs::GetInt(keys::haveHealthKit, 0) - 1);
    }
    control.ShowCount(healthKitCounter);
}

void HealthKitHandlerScript::CheckMediKit() {
    if (HealthFull() && healthFullMessage) healthFullMessage->SetActive(true);
}

void HealthKitHandlerScript::RefreshInsulinStatus() {
    healthKitCounter = engine::PlayerPrefs::GetInt(keys::haveHealthKit, 0);
    Control().Show(healthKitCounter, true);
    if (insulinPickUpEffect) insulinPickUpEffect->SetActive(true);
}

bool HealthKitHandlerScript::CanUse() const {
    return healthKitCounter > 0 && Control().ready();
}

bool HealthKitHandlerScript::AllowsUse() {
    return !Instance || Instance->CanUse();
}

void HealthKitHandlerScript::HealingRule(float& step, float& limit) const {
    // Only team deathmatch heals by its own rule; every solo mode heals as a story mission does.
    const bool match = statsHolder && statsHolder->selectedMode == 1;
    step = match ? kMatchStep : kStoryStep;
    limit = match ? kMatchLimit : kStoryLimit;
}

void HealthKitHandlerScript::SetInvincible(bool on) {
    if (GameManagerScript::Instance) GameManagerScript::Instance->isInvincible = on;
}

void HealthKitHandlerScript::ShowHealthBar() const {
    const playercontroller* player = playerHandler.get();
    if (!player || player->maxhitpoints <= 0) return;
    for (const auto& bar : playerHealthBar)
        if (engine::Image* image = bar.get()) image->fillAmount = player->hitpoints / player->maxhitpoints;
}

engine::Routine HealthKitHandlerScript::Healing() {
    float limit = 0;
    HealingRule(amountToAdd, limit);
    healingNow_ = true;
    const double start = engine::Time::realtimeAsDouble();
    for (int step = 1; playercontroller* player = playerHandler.get(); ++step) {
        // A step every 0.05 s of real time, as the cooldown. The flag is held every step: the health-kit arm
        // clears the flag when it is put away mid-heal.
        SetInvincible(true);
        if (player->hitpoints >= limit) {
            player->hitpoints = player->maxhitpoints;
            break;
        }
        player->hitpoints += amountToAdd;
        ShowHealthBar();
        co_await ConsumableControl::UntilStep(start, step);
    }
    ShowHealthBar();
    SetInvincible(false);
    healingNow_ = false;
}
