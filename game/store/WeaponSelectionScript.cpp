/*
 * Runs the weapon store screen, where parallel lists indexed by weapon ID describe the weapons. A
 * click goes through BtnOnWeaponClick to EnableWeaponByID, which redraws the screen and, if the
 * weapon is owned, equips it in the category held by catagoryType; that field must therefore be
 * right before a weapon is shown. Buying charges through StoreLedger and then takes the same path,
 * so the new weapon is equipped too. Bars, the coin label, the category lockout and the muzzle
 * flash run on afterwards through coroutines and delayed messages.
 */
#include "game/store/WeaponSelectionScript.h"

#include <charconv>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/LoadingScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/StoreLedger.h"
#include "game/store/WeaponCatalogue.h"

namespace {

// These values also index weaponsCatagories and weaponEquipEffect and are compared with
// weaponsCategory, so they must match the order of those lists.
constexpr int kPrimary = 0, kSecondary = 1;
constexpr float kMuzzleFlashTime = 0.06f;

// Null for a negative index or one past the end. That lets the per-weapon lists differ in length,
// and makes the initial selection of -1 harmless.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetAll(const WeaponSelectionScript::ObjectList& list, bool active) {
    for (const auto& object : list) SetActive(object.get(), active);
}

void SetText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

/// The number a label shows, 0 when it shows none.
int Shown(const engine::Text* label) {
    // Stays 0 when the text does not start with a number. "120" gives 120, but a leading symbol or
    // space would give 0, so labels read back this way must hold plain digits.
    int value = 0;
    if (label) std::from_chars(label->text.data(), label->text.data() + label->text.size(), value);
    return value;
}

const MMDataPersistenceHolderScript* ActiveTrial() {
    const auto* holder = MMDataPersistenceHolderScript::Instance;
    return holder && holder->isTrailWeapon ? holder : nullptr;
}

/// The primary the player goes into the next mission with: a trial weapon while one is lent.
int EquippedPrimary() {
    const auto* trial = ActiveTrial();
    return trial ? trial->trailWeaponID : engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID, 0);
}

}  // namespace

engine::GameObject* WeaponSelectionScript::Entry(const ObjectList& list, int index) {
    const auto* entry = At(list, index);
    return entry ? entry->get() : nullptr;
}

bool WeaponSelectionScript::IsOwned(int id) const {
    const std::string* tag = At(weaponsTag, id);
    const int* price = At(weaponsAmountInGame, id);
    // A weapon without a listed price is passed as costing 1, so it does not count as free and
    // needs its tag.
    return tag && WeaponCatalogue::IsOwned(*tag, price ? *price : 1);
}

void WeaponSelectionScript::Awake() {
    // Stops at the shorter list, so weapons without a label, or labels without a weapon, are left
    // alone.
    for (std::size_t i = 0; i < weaponsName.size() && i < weaponNamesTM.size(); ++i)
        SetText(weaponNamesTM[i].get(), weaponsName[i]);
    for (std::size_t i = 0; i < weaponsAmountInGame.size() && i < weaponsAmountTM.size(); ++i)
        SetText(weaponsAmountTM[i].get(), std::to_string(weaponsAmountInGame[i]));
    UpdatAllWeaponStatus();
}

void WeaponSelectionScript::OnEnable() {
    // Cleared first, because a lockout still pending from earlier would make the category click
    // below return at once.
    isTypeClickable = true;
    SetText(coinsCounter.get(), std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins, 0)));
    // Only a slowed or stopped clock is put back to 1; a faster one is kept.
    if (engine::Time::timeScale() < 1) engine::Time::SetTimeScale(1);
    // A store that never had a sidearm chosen (its secondary reads weapon 0, a primary) takes the
    // first of the secondary panel, as the slot shows it.
    if (const int sidearm = OpeningWeapon(kSecondary);
        sidearm != engine::PlayerPrefs::GetInt(keys::SecondaryWeaponID, 0))
        StoreLedger::EquipSecondary(sidearm);
    OnWeaponsTypeClick(kPrimary);
    // Does nothing if the category click has already shown this weapon. It matters when the panel
    // opened on a trial weapon, or when the primary panel was already chosen and the click
    // returned early.
    BtnOnWeaponClick(engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID, 0));
    // Both calls above can return early or show a locked weapon, and neither case refreshes the
    // slots.
    ShowEquippedSlots();
}

void WeaponSelectionScript::OnDisable() {
    SetAll(objToDisable, false);
    engine::Log::InfoF("In MM! equipped WID PP ", engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID, 0));
}

void WeaponSelectionScript::UpdatAllWeaponStatus() {
    for (int id = 0; id < static_cast<int>(weaponsTag.size()); ++id) {
        const bool owned = IsOwned(id);
        SetActive(Entry(isWeaponLocked, id), !owned);
        SetActive(Entry(isWeaponUnLocked, id), owned);
    }
    // The information label tells about the weapon on show, not the last one of the list.
    if (const std::string* info = At(GunsInfo, selectedWeaponID)) SetText(txt_GunInfo.get(), *info);
}

void WeaponSelectionScript::OnWeaponsTypeClick(int type) {
    if (type == tempSelectedType || !isTypeClickable) return;
    tempSelectedType = type;
    SetAll(weaponsCatagories, false);
    SetActive(Entry(weaponsCatagories, type), true);
    catagoryType = type;  // before the show, so an owned weapon shown is equipped in this category
    BtnOnWeaponClick(OpeningWeapon(type));
    isTypeClickable = false;
    // Sent by name, so the text must match an entry in the header's VASK_MESSAGES table; otherwise
    // the categories would stay locked.
    Invoke("ToSetCatagoryButtonClickable", kCategoryLockout);
    // Needed when the weapon to open on is already on show: BtnOnWeaponClick then returns early,
    // yet the category has changed and with it the weapon that counts as equipped.
    PlayStateCheck();
}

int WeaponSelectionScript::OpeningWeapon(int type) const {
    const int stored =
        type == kSecondary ? engine::PlayerPrefs::GetInt(keys::SecondaryWeaponID, 0) : EquippedPrimary();
    const auto inPanel = [this, type](int id) {
        const int* category = At(weaponsCategory, id);
        // A weapon with no category entry is accepted in either panel.
        return !category || *category == type;
    };
    if (inPanel(stored)) return stored;
    // With categories 0, 0, 1, 1 and a stored secondary of 0, weapon 0 is not in panel 1, so the
    // search returns weapon 2. If the panel holds no weapon, the stored ID is returned unchanged.
    for (int id = 0; id < static_cast<int>(weaponsCategory.size()); ++id)
        if (inPanel(id)) return id;
    return stored;
}

void WeaponSelectionScript::BtnOnWeaponClick(int weaponID) {
    if (weaponID == selectedWeaponID || !At(weaponsTag, weaponID)) return;
    // Set before "Present" plays, since that clip ends in the test shot, which fires whichever
    // weapon is selected.
    selectedWeaponID = weaponID;
    if (engine::Animation* holder = weaponHolderAnimator.get()) holder->Play("Present");
    EnableWeaponByID(weaponID);
    // The guard checked the ID against weaponsTag only, so weaponsName needs an entry for every
    // tagged weapon.
    SetText(SelectedWeaponName.get(), weaponsName[static_cast<std::size_t>(weaponID)]);
    PlayButtonSound(2);
}

void WeaponSelectionScript::ShowOwned(bool owned) {
    SetActive(btnBuyInGame.get(), !owned);
    SetAll(unlockData, owned);
    SetAll(lockedData, !owned);
    // For a locked weapon the play control stays hidden with the rest of unlockData.
    if (!owned) return;
    if (auto* play = Entry(unlockData, 0); play && play->GetComponent<engine::Button>())
        play->GetComponent<engine::Button>()->SetInteractable(true);
    // SetAll has just turned on entry 0 as well; this hides it again unless the weapon is the
    // equipped one.
    PlayStateCheck();
}

void WeaponSelectionScript::EnableWeaponByID(int id) {
    SetActive(dialogueNotEnoughCash.get(), false);
    SetAll(selectedWeaopnHighlighter, false);
    SetActive(Entry(selectedWeaopnHighlighter, id), true);
    selectedWeaponID = id;
    const bool owned = IsOwned(id);
    ShowOwned(owned);
    // Only an owned weapon is equipped, so looking at a locked one leaves the stored choice alone.
    if (owned) OnBtnEquipClick();
    SetAll(weaponModels, false);
    // More than display: BtnOnBuyClick reads the price back from this label.
    SetText(weaponInGameAmountTM.get(), std::to_string(weaponsAmountInGame[static_cast<std::size_t>(id)]));
    ShowStats(id);
    SetActive(Entry(weaponModels, id), true);
    if (const std::string* info = At(GunsInfo, id)) SetText(txt_GunInfo.get(), *info);
}

void WeaponSelectionScript::ShowStats(int id) {
    const auto stat = [id](const std::vector<float>& list) {
        const float* value = At(list, id);
        return value ? *value : 0.0f;
    };
    StartCoroutine(BarFill(damageBar, stat(weaponDamage)));
    StartCoroutine(BarFill(powerBar, stat(weaponPower)));
    StartCoroutine(BarFill(rangeBar, stat(weaponRange)));
    StartCoroutine(BarFill(gripBar, stat(weaponGrip)));
    // The fraction is cut, not rounded: 0.756 shows as "75%". A weapon with no entry shows "0%".
    const auto percent = [](float value) { return std::to_string(static_cast<int>(value * 100)) + "%"; };
    SetText(powerPercentageText.get(), percent(stat(weaponPower)));
    SetText(damagePercentageText.get(), percent(stat(weaponDamage)));
    SetText(rangePercentageText.get(), percent(stat(weaponRange)));
    SetText(gripPercentageText.get(), percent(stat(weaponGrip)));
}

void WeaponSelectionScript::OnBtnEquipClick() {
    if (catagoryType == kSecondary) {
        StoreLedger::EquipSecondary(selectedWeaponID);
    } else if (catagoryType == kPrimary) {
        StoreLedger::EquipPrimary(selectedWeaponID);
    }
    ShowEquippedSlots();
    ChangeEquipWeaponImage();
    // ShowOwned hid the play control if this weapon was not yet the equipped one; now that it is,
    // the control comes back.
    SetActive(Entry(unlockData, 0), true);
}

void WeaponSelectionScript::ShowEquippedSlots() {
    const auto show = [this](engine::Image* slot, engine::Text* name, int id) {
        if (const engine::Sprite* icon = At(weaponRendererSprite, id); slot && icon) slot->sprite = *icon;
        if (const std::string* text = At(weaponsName, id)) SetText(name, *text);
    };
    show(equpedPrimaryEquipWeapon.get(), equippedPrimaryName.get(), EquippedPrimary());
    // Uses OpeningWeapon rather than the raw key, so a stored primary is not drawn in the
    // secondary slot.
    show(equpedSecondaryEquipWeapon.get(), equippedSecondaryName.get(), OpeningWeapon(kSecondary));
}

void WeaponSelectionScript::ChangeEquipWeaponImage() {
    if (catagoryType == kPrimary || catagoryType == kSecondary)
        SetActive(Entry(weaponEquipEffect, catagoryType), false);
}

int WeaponSelectionScript::EquippedInCategory() const {
    if (catagoryType == kSecondary) return engine::PlayerPrefs::GetInt(keys::SecondaryWeaponID, 0);
    if (catagoryType == kPrimary) return EquippedPrimary();
    return -1;
}

void WeaponSelectionScript::PlayStateCheck() {
    const int equipped = EquippedInCategory();
    // Another category yields -1 and leaves the control as it is.
    if (equipped >= 0) SetActive(Entry(unlockData, 0), selectedWeaponID == equipped);
}

void WeaponSelectionScript::BtnOnBuyClick() {
    const int price = Shown(weaponInGameAmountTM.get());
    const std::string* tag = At(weaponsTag, selectedWeaponID);
    if (!tag || IsOwned(selectedWeaponID)) return;
    if (!StoreLedger::Buy(*tag, price)) {
        SetActive(dialogueNotEnoughCash.get(), true);
        PlayButtonSound(1);
        return;
    }
    StartCoroutine(CountDown(price));
    UpdatingState(*tag);
    // Called directly because BtnOnWeaponClick ignores the weapon already on show. This equips the
    // purchase and redraws the screen.
    EnableWeaponByID(selectedWeaponID);
}

void WeaponSelectionScript::UpdatingState(const std::string& tag) {
    ShowOwned(engine::PlayerPrefs::GetInt(tag, 0) != 0);
    UpdatAllWeaponStatus();
}

void WeaponSelectionScript::UnlockSelectedWeapon() {
    const std::string* tag = At(weaponsTag, selectedWeaponID);
    if (!tag) return;
    engine::PlayerPrefs::SetInt(*tag, 1);
    for (const std::string& each : weaponsTag) UpdatingState(each);
    // Each pass of the loop sets the shared locked and unlocked controls for a different tag, so
    // the selected weapon must come last for its state to remain.
    UpdatingState(*tag);
}

engine::Routine WeaponSelectionScript::CountDown(int price) {
    // The balance is in the store already (the purchase wrote it); this only moves the label.
    const int step = std::max(1, price / 10);
    for (int counted = 0; counted < price; counted += step) {
        co_await engine::WaitForSecondsRealtime(kCountStepWait);
        engine::Text* label = coinsCounter.get();
        SetText(label, std::to_string(std::max(0, Shown(label) - std::min(step, price - counted))));
        if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerCoinSFX();
    }
}

// Climbs past the target if need be, then steps back, ending less than one step below it: from
// 0.50 to 0.55 it passes 0.52, 0.54 and 0.56 and settles at 0.54. The image is tested again after
// each wait, as it may be gone by then.
engine::Routine WeaponSelectionScript::BarFill(engine::Ref<engine::Image> bar, float target) {
    if (!bar) co_return;
    while (bar && bar->fillAmount < target) {
        bar->fillAmount += kBarStep;
        co_await engine::WaitForSecondsRealtime(kBarWait);
    }
    while (bar && bar->fillAmount > target) {
        bar->fillAmount -= kBarStep;
        co_await engine::WaitForSecondsRealtime(kBarWait);
    }
}

void WeaponSelectionScript::WeaponFireTesterClick() {
    engine::GameObject* model = Entry(weaponModels, selectedWeaponID);
    if (!model) return;
    auto* fire = model->GetComponent<engine::Animation>();
    // Checked before anything is changed, so clicks during a shot do not restart its flash or
    // sound. A model without an animation still flashes and sounds.
    if (fire && fire->IsPlaying("Fire")) return;
    SetAll(muzzleVFX, false);
    SetActive(Entry(muzzleVFX, selectedWeaponID), true);
    Invoke("HideMuzzleFlash", kMuzzleFlashTime);
    if (fire) fire->Play("Fire");
    TriggerFireSFX(selectedWeaponID);
}

void WeaponSelectionScript::HideMuzzleFlash() {
    // Hides every flash, since another weapon may have been selected during the delay.
    SetAll(muzzleVFX, false);
}

void WeaponSelectionScript::TriggerFireSFX(int iD) {
    SoundManagerScript* sounds = SoundManagerScript::Instance;
    if (const auto* clip = At(weaponFireSfX, iD); sounds && clip && *clip) sounds->TriggerSFX(*clip);
}

void WeaponSelectionScript::MMSceneTrigger() {
    PlayButtonSound(0);
    // The scene change is passed as a callback, so ShowOrRun decides when it happens.
    LoadingScreen::ShowOrRun([] { engine::SceneManager::LoadScene("MM"); });
}
