/*
 * Picks a weapon slot to offer, shows it and turns watched videos into a lend or an unlock.
 * Enabling the component either follows up a lend recorded in the persistence holder or draws a
 * new slot, and both paths go through ShowSlot to set the r and trailWeaponID that the buttons act
 * on. Rewards come back through VideoWatched, where isTrail decides whether one grants the trial
 * or counts towards the unlock. The holder carries the lend, while PlayerPrefs keeps the owned and
 * trial flags.
 */
#include "game/store/WeaponTrailHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/StoreLedger.h"

std::function<bool(std::function<void()>)> WeaponTrailHandlerScript::RewardedVideo;

namespace {

constexpr int kDraws = 30;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

std::string TrialKey(const std::string& tag) {
    return tag + std::string(keys::trialSuffix);
}

}  // namespace

void WeaponTrailHandlerScript::OnEnable() {
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (holder && holder->isTrailWeapon && holder->reEquipedAdsCount != 0) {
        // The mission the weapon was lent for is over: the lend ends, the unlock is offered.
        holder->isTrailWeapon = false;
        ShowSlot(holder->trailWeaponOrgID);
        OfferUnlock();
        return;
    }
    FindRandomLockWeapon();
}

// Hides the displays before checking the slot, so an index out of range shows none and leaves r
// and trailWeaponID as they were.
void WeaponTrailHandlerScript::ShowSlot(int slot) {
    for (const auto& display : trailWeapons) SetActive(display.get(), false);
    if (slot < 0 || slot >= static_cast<int>(trailWeaponIDs.size())) return;
    r = slot;
    if (slot < static_cast<int>(trailWeapons.size()))
        SetActive(trailWeapons[static_cast<std::size_t>(slot)].get(), true);
    trailWeaponID = trailWeaponIDs[static_cast<std::size_t>(slot)];
}

void WeaponTrailHandlerScript::OfferUnlock() {
    if (headerTag_1) headerTag_1->text = kUnlockHeader;
    videosLeft_ = kVideosToUnlock;
    UpdateTextVideoCount(videosLeft_);
    isTrail = false;
}

void WeaponTrailHandlerScript::FindRandomLockWeapon() {
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (holder) {
        holder->isTrailWeapon = false;
        holder->reEquipedAdsCount = kVideosToUnlock;
    }
    const int slots = static_cast<int>(weaponTags.size());
    if (slots == 0) return;
    int slot = 0;
    // The fixed number of draws ends the search even when every weapon is owned; the last slot
    // drawn is then the one shown.
    for (int draw = 0; draw < kDraws; ++draw) {
        slot = engine::Random::Range(0, slots);
        const std::string& tag = weaponTags[static_cast<std::size_t>(slot)];
        if (engine::PlayerPrefs::GetInt(tag, 0) != 0) continue;
        // A trial key of 1 means this weapon's trial video was already watched, so the unlock is
        // offered; otherwise one video grants a first trial.
        if (engine::PlayerPrefs::GetInt(TrialKey(tag), 0) == 1)
            OfferUnlock();
        else
            isTrail = true;
        break;
    }
    ShowSlot(slot);
    if (holder) holder->trailWeaponOrgID = slot;
    SetActive(btnLetsTry.get(), false);
    SetActive(btnWatchVideo.get(), true);
    SetActive(unlockWeaponTag.get(), false);
}

void WeaponTrailHandlerScript::UpdateTextVideoCount(int count) {
    if (watchVideoCount) watchVideoCount->text = "Watch " + std::to_string(count) + " Video";
}

// Stores the trial flag as soon as the video is watched, so a later draw of this weapon offers the
// unlock even if the trial was never played.
void WeaponTrailHandlerScript::EnableLetsTryButton() {
    if (headerTag_1) headerTag_1->text = "Congratulation!";
    if (r >= 0 && r < static_cast<int>(weaponTags.size()))
        engine::PlayerPrefs::SetInt(TrialKey(weaponTags[static_cast<std::size_t>(r)]), 1);
    SetActive(btnWatchVideo.get(), false);
    SetActive(btnLetsTry.get(), true);
}

void WeaponTrailHandlerScript::Lend() {
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (!holder) return;
    holder->isTrailWeapon = true;
    holder->trailWeaponID = trailWeaponID;
}

void WeaponTrailHandlerScript::LetsTry() {
    // The lend is recorded first, so the holder already carries it when the next level is
    // requested.
    Lend();
    if (GP_UIManagerScript* ui = GP_UIManagerScript::instance) ui->OnBtnNextLevelCkick();
}

void WeaponTrailHandlerScript::WeaponOnTrialContinue() {
    Lend();
}

// Sets the same flag that FindRandomLockWeapon tests, so later draws pass over this weapon.
void WeaponTrailHandlerScript::UnlockSelectedWeaponAfterVideos() {
    if (r >= 0 && r < static_cast<int>(weaponTags.size()))
        engine::PlayerPrefs::SetInt(weaponTags[static_cast<std::size_t>(r)], 1);
    StoreLedger::EquipPrimary(trailWeaponID);
    SetActive(btnWatchVideo.get(), false);
    if (headerTag_1) headerTag_1->text = "Congratulation!";
    SetActive(unlockWeaponTag.get(), true);
}

void WeaponTrailHandlerScript::VideoWatched() {
    if (isTrail) return EnableLetsTryButton();
    // Counts down from 11: the first reward leaves 10, the eleventh leaves 0 and unlocks. The
    // count is kept in this component alone, and OfferUnlock starts it again at 11.
    UpdateTextVideoCount(--videosLeft_);
    if (videosLeft_ <= 0) UnlockSelectedWeaponAfterVideos();
}

void WeaponTrailHandlerScript::BtnOnWatchVideoClick() {
    // The reward may arrive after this method has returned, so the callback holds its own
    // reference and tests it before use.
    const engine::Ref<WeaponTrailHandlerScript> self(this);
    const bool shown = RewardedVideo && RewardedVideo([self] {
                           if (self) self->VideoWatched();
                       });
    if (!shown) engine::Log::Info("Reward Not Available");
}
