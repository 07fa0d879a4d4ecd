#include "game/persistence/MMDataPersistenceHolderScript.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/mission/StoryMode_handler.h"

MMDataPersistenceHolderScript* MMDataPersistenceHolderScript::Instance = nullptr;

void MMDataPersistenceHolderScript::Awake() {
    if (!Instance) {
        engine::SceneManager::DontDestroyOnLoad(gameObject());
        Instance = this;
    } else {
        engine::Destroy(&gameObject());
    }
    // Every scene holding a copy resets the menu's mission type, while the first holder lives on.
    storyModeAlt::StoryMode_handler::ModeFromMainMenu = StoryModeType::NonStory;
}

void MMDataPersistenceHolderScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MMDataPersistenceHolderScript::ResetTrailVideoData() {
    isTrailWeapon = false;
    trailWeaponID = 0;
    trailWeaponOrgID = 0;
    trailMissionCount = 2;
    reEquipedAdsCount = 11;
}

void MMDataPersistenceHolderScript::DesignLevel(int maxLevel) {
    MissionData.clear();
    for (int i = 1; i <= maxLevel; ++i) MissionData.emplace_back("Level_" + std::to_string(i), 0, true);
}

namespace {

/// Ten steps of a tenth; a positive amount below 10 counts in steps of 1 instead of never ending.
int StepOf(int amount) { return amount > 0 ? std::max(1, amount / 10) : 0; }

/// Add `delta` to the number a label shows (a label showing no number counts from 0).
void AddToLabel(engine::Text& label, int delta) {
    int shown = 0;
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), shown);
    label.text = std::to_string(playerprefz::SaturatingAdd(shown, delta));
}

}  // namespace

engine::Routine MMDataPersistenceHolderScript::AddTotalCoins(int amount, engine::Ref<engine::Text> label) {
    const int step = StepOf(amount);
    playerprefz::AddToInt(keys::haveCoins, amount);
    for (int s = 0; s < amount; s += step) {
        if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerCoinSFX();
        co_await engine::WaitForSecondsRealtime(0.05f);
        if (engine::Text* text = label.get()) AddToLabel(*text, step);
    }
}

engine::Routine MMDataPersistenceHolderScript::ReductCash(int amount, engine::Ref<engine::Text> label) {
    const int step = StepOf(amount);
    for (int s = 0; s < amount; s += step) {
        co_await engine::WaitForSecondsRealtime(0.05f);
        if (engine::Text* text = label.get()) AddToLabel(*text, -step);
    }
}

void MMDataPersistenceHolderScript::ReductAmountM(int amount_, engine::Ref<engine::Text> label) {
    StartCoroutine(ReductCash(amount_, label));
}
