/*
 * ReadMission takes a snapshot of the mission's counts and works out the pay; the Add methods then
 * start coroutines that tick labels up or pay coins through the data holder. It has to run first,
 * because without the holder no coins are paid. Payments are added to paidCoins_ as they start,
 * while paidOut_ is set only when the reward's coroutine ends.
 */
#include "game/mission/MissionResultScreen.h"

#include <charconv>
#include <string>

#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

constexpr float kTickSeconds = 0.05f;

// The label's own text is the counter: "12" plus 1 becomes "13". Empty or non-numeric text counts
// as 0, because a failed parse leaves the value untouched.
void AddToLabel(engine::Text& label, int delta) {
    int shown = 0;
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), shown);
    label.text = std::to_string(shown + delta);
}

}  // namespace

void MissionResultScreen::ReadMission() {
    mmData = MMDataPersistenceHolderScript::Instance;
    if (const GameManagerScript* mission = GameManagerScript::Instance) {
        tHeadshot = mission->totalHeadshot;
        tKIlls = mission->totalKilledEnemies;
    }
    // At the default rates, 5 kills and 2 headshots pay 5 * 400 + 2 * 600 = 3200.
    RewardedAmount = killMultiplier * tKIlls + headshotMultiplier * tHeadshot;
}

void MissionResultScreen::AddKills() {
    StartCoroutine(AddTotalCount(totalKillTM, tKIlls, 1));
}

void MissionResultScreen::AddHeadshot() {
    StartCoroutine(AddTotalCount(headshotTM, tHeadshot, 1));
}

void MissionResultScreen::AddReward() {
    StartCoroutine(AddTotalCoins(RewardedAmount));
}

void MissionResultScreen::AddBonus(int amount) {
    MMDataPersistenceHolderScript* holder = mmData.get();
    if (!holder) return;
    paidCoins_ += amount;
    StartCoroutine(holder->AddTotalCoins(amount, achievedCoinsTM));
}

// The label reference is taken by value because the coroutine outlives the call, and it is checked
// again on every tick. Twelve kills take 12 ticks of 0.05 s, about 0.6 s. The multiplier has to be
// positive for the loop to end.
engine::Routine MissionResultScreen::AddTotalCount(engine::Ref<engine::Text> label, int amount,
                                                   int multiplier) {
    for (int counted = 0; counted < amount; counted += multiplier) {
        co_await engine::WaitForSecondsRealtime(kTickSeconds);
        if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerCoinSFX();
        if (engine::Text* text = label.get()) AddToLabel(*text, multiplier);
    }
}

engine::Routine MissionResultScreen::AddTotalCoins(int amount) {
    if (MMDataPersistenceHolderScript* holder = mmData.get()) {
        paidCoins_ += amount;
        co_await StartCoroutine(holder->AddTotalCoins(amount, achievedCoinsTM));
    }
    // Set even without a data holder, so that code waiting for the payout is not held up.
    paidOut_ = true;
}
