/*
 * Runs a menu made of indexed panels, with no history: the play and back buttons look at which
 * panels are active and decide from that where to go. OnEnable is the refresh, in a fixed order:
 * labels, time scale, leftovers of the last match, stored settings, then the requests a gameplay
 * scene left in the data holder. The holder also carries the chosen mode, episode and mission,
 * which TriggerSoloGP turns into a scene to load. Settings live in the preferences; their handlers
 * update the store, the button looks and the sound manager or renderer together.
 */
#include "game/menu/MainMenuHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/ButtonSound.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/services/VaskAdsManager.h"
#include "game/story/MM_LS.h"

MainMenuHandler* MainMenuHandler::instance = nullptr;

namespace {

using engine::PlayerPrefs;

// The position in this table is the quality level, so kTopQuality has to stay the index of the
// last name.
constexpr const char* kQualityNames[] = {"LOW", "MEDIUM", "HIGH"};
constexpr int kTopQuality = 2;
constexpr float kSensitivityDefault = 6;
constexpr float kSensitivityStep = 0.3f;

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.get()) shown->text = std::move(text);
}

}  // namespace

void MainMenuHandler::Awake() {
    // The first menu to wake keeps the pointer; a later one does not replace it.
    if (!instance) instance = this;
    SetText(playerNameTag, PlayerPrefs::GetString(keys::PlayerName));
    mmDataContainer = MMDataPersistenceHolderScript::Instance;
    SetPlayerMIcon();
    if (engine::Slider* slider = controllerSensitivitySlider.get())
        slider->SetValueWithoutNotify(
            PlayerPrefs::GetFloat(keys::ControllerSensitivity, kSensitivityDefault));
}

void MainMenuHandler::Start() {
    // A loading overlay hides this banner only some seconds after its scene load, so it can still
    // be up when the menu starts.
    if (VaskAdsManager* ads = VaskAdsManager::instance) ads->HideRectBanner();
}

void MainMenuHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainMenuHandler::OnEnable() {
    // Fetched again on each enable, so the pointer follows the current holder and not the one seen
    // in Awake.
    mmDataContainer = MMDataPersistenceHolderScript::Instance;
    SetText(playerKills, std::to_string(PlayerPrefs::GetInt(keys::PlayerKills)));
    SetText(playerHeadshots, std::to_string(PlayerPrefs::GetInt(keys::PlayerHeadshots)));
    UpdatedMMPlayerFlag();
    SetText(coinsCounter, std::to_string(PlayerPrefs::GetInt(keys::haveCoins)));
    // Only a slowed or frozen clock is put right, for instance after leaving a paused match; a
    // scale above 1 is left alone.
    if (engine::Time::timeScale() < 1) engine::Time::SetTimeScale(1);
    if (MMDataPersistenceHolderScript* holder = mmDataContainer) {
        // The names and flags belong to the last match and would otherwise still be in the lists
        // when the next teams are filled in.
        holder->TeamBlueNames.clear();
        holder->TeamRedNames.clear();
        holder->TeamBlueFlagSprites.clear();
        holder->TeamRedFlagSprites.clear();
    }
    if (SoundManagerScript* sounds = SoundManagerScript::Instance) {
        sounds->TriggerMusic(0);
        // These two lines can only switch the mirrors off. ApplyStoredSettings, just below, sets
        // them in both directions and mutes the sources to match.
        if (PlayerPrefs::GetInt(keys::isMusic) == 0) sounds->isMusic = false;
        if (PlayerPrefs::GetInt(keys::isSound) == 0) sounds->isSound = false;
    }
    ApplyStoredSettings();
    ConsumeRequests();
    UpdateEpisodeStatus();
    if (MMDataPersistenceHolderScript* holder = mmDataContainer) holder->ResetTrailVideoData();
    // Comes after the other requests and shows its panel without hiding what they opened. Clearing
    // the flag keeps the next enable from opening it again.
    if (mmDataContainer && mmDataContainer->isDTM) {
        Show(kTeamDeathmatch, true);
        mmDataContainer->isDTM = false;
    }
}

void MainMenuHandler::ApplyStoredSettings() {
    // False means refresh: the stored state is shown and applied, but neither flipped nor
    // accompanied by a click sound.
    OnMusic(false);
    OnSoundClick(false);
    SetFireState();
    const int stored = PlayerPrefs::GetInt(keys::GameQuality);
    // A stored 7 becomes 2 and a stored -1 becomes 0. SetQuatlity then writes the corrected level
    // back, so the message appears once per bad value.
    selectedQualityID = std::clamp(stored, 0, kTopQuality);
    if (stored != selectedQualityID)
        engine::Log::InfoF("GameQuality ", stored, " is out of range; set to ", selectedQualityID);
    SetQuatlity(selectedQualityID);
}

/// The one-shot requests a gameplay scene left for the menu.
void MainMenuHandler::ConsumeRequests() {
    MMDataPersistenceHolderScript* holder = mmDataContainer;
    if (!holder) return;
    // The store request wins. If a next match was requested too, its flag stays set and is served
    // at a later enable.
    if (holder->isWeaponStore) {
        // The weapon store is a scene of its own: a result screen's store button goes on into it.
        holder->isWeaponStore = false;
        // Without a store scene the play button's logic stands in for it: from the home panel it
        // ends in the last branch there, which opens the weapons panel.
        HasScene(kStoreScene) ? BtnOnStoreClick() : OnBtnPlayClick();
    } else if (holder->isTDMNextMatch) {
        Show(kHome, false);
        Show(kArenaChoice, true);
        holder->isTDMNextMatch = false;
    }
}

void MainMenuHandler::UpdateEpisodeStatus() {
    // The threshold is strict: a stored 4 changes nothing, 5 sets the flag. Flags are only set
    // here, not cleared.
    if (PlayerPrefs::GetInt(keys::Key(keys::Episode_, 3)) > 4)
        PlayerPrefs::SetInt(keys::Key(keys::IsEpisode_, 4), 1);
    if (PlayerPrefs::GetInt(keys::Key(keys::Episode_, 4)) > 4)
        PlayerPrefs::SetInt(keys::Key(keys::IsEpisode_, 1), 1);
}

// ---- Panels ------------------------------------------------------------------------------------

engine::GameObject* MainMenuHandler::PanelAt(int index) const {
    // Null covers both a bad index and an unassigned panel. Show then does nothing and IsShowing
    // answers false, so their callers need no range check.
    if (index < 0 || index >= static_cast<int>(screen.size())) return nullptr;
    return screen[static_cast<std::size_t>(index)].get();
}

bool MainMenuHandler::IsShowing(int index) const {
    const engine::GameObject* panel = PanelAt(index);
    return panel && panel->activeSelf();
}

void MainMenuHandler::Show(int index, bool on) {
    if (engine::GameObject* panel = PanelAt(index)) panel->SetActive(on);
}

void MainMenuHandler::HideAll() {
    for (const auto& panel : screen)
        if (engine::GameObject* object = panel.get()) object->SetActive(false);
}

void MainMenuHandler::OpenOnly(int index) {
    // If the panel is already active, nothing changes at all; other panels lying open beside it
    // stay open too.
    if (IsShowing(index)) return;
    HideAll();
    Show(index, true);
}

void MainMenuHandler::SetBackground(int index) {
    engine::Image* background = _Background.get();
    // An index without a picture keeps the current background, which lets TriggerScreenByID pass
    // any panel index.
    if (background && index >= 0 && index < static_cast<int>(_BGforScreens.size()))
        background->sprite = _BGforScreens[static_cast<std::size_t>(index)];
}

void MainMenuHandler::OnBtnPlayClick() {
    const int mode = mmDataContainer ? mmDataContainer->selectedMode : 0;
    // The first active panel in this chain decides, and the order matters: the weapons step opens
    // the map without hiding the weapons, so the next click has to find the map first. From the
    // map, mode 0 leads to the story and mode 1 to team deathmatch; other modes stay there. While
    // kSelection shows, a click only makes its sound.
    if (IsShowing(kMap)) {
        if (mode == 0 || mode == 1) {
            Show(kMap, false);
            Show(mode == 0 ? kStory : kTeamDeathmatch, true);
        }
    } else if (IsShowing(kSelection)) {
    } else if (IsShowing(kOnToTDM)) {
        Show(kOnToTDM, false);
        Show(kTeamDeathmatch, true);
    } else if (IsShowing(kWeapons)) {
        Show(kMap, true);
    } else if (IsShowing(kStory) || IsShowing(kSolo)) {
        // With false as the first argument the 0 is not used; the episode comes from the holder.
        TriggerSoloGP(false, 0);
    } else {
        HideAll();
        Show(kWeapons, true);
    }
    PlayButtonSound(0);
}

void MainMenuHandler::BtnOnBackClickGeneric() {
    // Going back returns to the first background, whichever panel was left.
    SetBackground(0);
    const auto swap = [this](int from, int to) {
        Show(from, false);
        Show(to, true);
    };
    // Again the first active panel decides. From kSelection the way back depends on the mode: the
    // story for mode 0 or without a holder, the weapons otherwise. If no tested panel is active,
    // everything is hidden and home opens.
    if (IsShowing(kHome))
        swap(kHome, kExitPrompt);
    else if (IsShowing(kMap))
        swap(kArenaChoice, kModes);
    else if (IsShowing(kWeapons))
        swap(kWeapons, kHome);
    else if (IsShowing(kSecondStory))
        swap(kSecondStory, kModes);
    else if (IsShowing(kArenaChoice))
        swap(kArenaChoice, kModes);
    else if (IsShowing(kStory))
        swap(kStory, kModes);
    else if (IsShowing(kSelection))
        swap(kSelection, mmDataContainer && mmDataContainer->selectedMode != 0 ? kWeapons : kStory);
    else if (IsShowing(kOnToTDM))
        swap(kOnToTDM, kWeapons);
    else if (IsShowing(kBackHome))
        swap(kBackHome, kHome);
    else if (!IsShowing(kProfile)) {
        HideAll();
        Show(kHome, true);
    } else
        Show(kProfile, false);
    PlayButtonSound(1);
}

void MainMenuHandler::BtnOnMapClick() {
    OpenOnly(kMap);
}
void MainMenuHandler::BtnOnRankClick() {
    OpenOnly(kRank);
}
void MainMenuHandler::BtnOnWeaponStoreClick() {
    OpenOnly(kWeapons);
}
void MainMenuHandler::BtnHomeClick() {
    OpenOnly(kHome);
}
void MainMenuHandler::BtnOnFreeCoinsClick() {
    OpenOnly(kFreeCoins);
}
void MainMenuHandler::BtnOnSettingClick() {
    OpenOnly(kSettings);
}

void MainMenuHandler::BtnOnMMSettingScreen() {
    PlayButtonSound(1);
    // Opens the settings on top of the current panel, while BtnOnSettingClick replaces it.
    Show(kSettings, true);
}

void MainMenuHandler::BtnOnPlayerProfileIconClick() {
    if (!IsShowing(kProfile)) Show(kProfile, true);
}

void MainMenuHandler::TriggerScreenByID(int screenID) {
    // The flag has to be right before the panel is shown, since code that runs as the panel
    // activates may read it. Panels other than these three leave it unchanged.
    if (screenID == kStory || screenID == kArenaChoice) storyModeAlt::MM_LS::storymode = false;
    if (screenID == kSecondStory) storyModeAlt::MM_LS::storymode = true;
    PlayButtonSound(0);
    HideAll();
    if (screenID == kStory)
        if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerImmortalSFX(0);
    Show(screenID, true);
    SetBackground(screenID);
}

// ---- Scene launches ------------------------------------------------------------------------------

bool MainMenuHandler::HasScene(std::string_view name) {
    return engine::Engine::Current().scenes().IsRegistered(name);
}

void MainMenuHandler::LoadAsync(std::string_view scene) {
    // The handle is kept in a single member, so a further load replaces the earlier handle.
    asyncLoadLevel = engine::SceneManager::LoadSceneAsync(scene);
}

void MainMenuHandler::BtnOnStoreClick() {
    LoadAsync(kStoreScene);
}

void MainMenuHandler::BtnOnDemoEnvSelection() {
    if (mmDataContainer) mmDataContainer->selectedMission = 0;
    LoadAsync(kDemoScene);
    // MMTutorial::Awake tests for exactly this 1, so markers that wake from now on stay inert.
    PlayerPrefs::SetInt(keys::MMTutorial, 1);  // the first-run tutorial is over
}

void MainMenuHandler::TriggerSoloGP(bool forStoryMode, int env) {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (!holder) return;
    // env counts only for story mode; otherwise the episode stored by OnEnvClick is used.
    const int episode = forStoryMode ? env : holder->selectedEpisode;
    if (episode < 0 || episode >= static_cast<int>(holder->episodeSceneName.size())) {
        engine::Log::ErrorF("no scene for episode ", episode);
        return;
    }
    // An episode entered for the first time opens with its intro, which goes on to the episode
    // scene by itself.
    const std::string intro = "Episode_" + std::to_string(episode + 1);
    // Intro scenes count from 1 but the preference keys from 0: episode 0 has the intro
    // "Episode_1" and is looked up under the key ending in 0.
    const bool firstVisit =
        engine::PlayerPrefs::GetInt(std::string(keys::Episode_) + std::to_string(episode)) == 0;
    // The intro needs all four conditions: mode 0, mission 0, a first visit and a registered
    // scene. If one fails, the episode scene is loaded directly.
    if (holder->selectedMode == 0 && holder->selectedMission == 0 && firstVisit &&
        engine::Engine::Current().scenes().IsRegistered(intro))
        return engine::SceneManager::LoadScene(intro);
    // A name no scene is registered under is refused with an error; the menu stays.
    engine::SceneManager::LoadScene(holder->episodeSceneName[static_cast<std::size_t>(episode)]);
}

void MainMenuHandler::OnEnvClick(int env_ID) {
    // Stored without a range check; TriggerSoloGP checks the index before it uses it.
    if (mmDataContainer) mmDataContainer->selectedEpisode = env_ID;
}

void MainMenuHandler::DirectToGameplay() {
    // Only copies the stored level into the holder as the mission. No scene is loaded here.
    if (mmDataContainer) mmDataContainer->selectedMission = PlayerPrefs::GetInt(keys::LevelCount);
}

void MainMenuHandler::BtnOnRateUSClick() {
    PlayButtonSound(1);
    engine::OpenURL(rateUsLink);
}

void MainMenuHandler::BtnOnPrivacyPolicyLink() {
    PlayButtonSound(1);
    engine::OpenURL(privacyPolicyLink);
}

void MainMenuHandler::BtnOnMoreGameClick() {
    PlayButtonSound(1);
    engine::OpenURL(moreGamesLink);
}

void MainMenuHandler::BtnOnQuit() {
    engine::Application::Quit();
}

// ---- Coins -----------------------------------------------------------------------------------------

void MainMenuHandler::AddCoinCount(int amount) {
    // The sum goes into the store first and the label is then read back from it, so the two agree.
    PlayerPrefs::SetInt(keys::haveCoins, PlayerPrefs::GetInt(keys::haveCoins) + amount);
    SetText(coinsCounter, std::to_string(PlayerPrefs::GetInt(keys::haveCoins)));
}

void MainMenuHandler::AddCoin(int amount) {
    if (mmDataContainer) StartCoroutine(mmDataContainer->AddTotalCoins(amount, coinText));
}

void MainMenuHandler::AddRewardAmount(int amount) {
    // Animates the label only; the stored coins are not touched on this path.
    StartCoroutine(RewardCountUp(amount));
}

engine::Routine MainMenuHandler::RewardCountUp(int amount) {
    // At least 1, because 7 / 10 is 0 in integer division and the loop would then never end. An
    // amount of 100 gives ten steps of 10 in about half a second; zero or a negative amount gives
    // none.
    const int step = std::max(1, amount / 10);
    for (int added = 0; added < amount; added += step) {
        co_await engine::WaitForSecondsRealtime(0.05f);
        if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerCoinSFX();
        // The label's own text is the running total, so counting goes on from what it shows. Text
        // that is not a number counts as 0.
        if (engine::Text* label = coinText.get())
            label->text = std::to_string(std::atoi(label->text.c_str()) + step);
    }
}

void MainMenuHandler::TriggerNormalBtnSFX() {
    PlayButtonSound(1);
}

// ---- Profile display -------------------------------------------------------------------------------

void MainMenuHandler::UpdatedMMPlayerFlag() {
    const int id = PlayerPrefs::GetInt(keys::SelectedFlagID);
    engine::Image* flag = selectedPlayerFlag.get();
    // A negative id means no flag, and the image is hidden. An id past the list leaves the image
    // visible with the picture it had.
    if (flag) flag->gameObject().SetActive(id >= 0);
    if (id < 0 || id >= static_cast<int>(flagsSprites.size())) return;
    const engine::Sprite& picture = flagsSprites[static_cast<std::size_t>(id)];
    if (flag) flag->sprite = picture;
    if (engine::Image* profile = profileFlag.get()) profile->sprite = picture;
}

void MainMenuHandler::SetPlayerMIcon() {
    const int id = PlayerPrefs::GetInt(keys::playerIconID);
    // An id outside the list leaves both icons as they are.
    if (id < 0 || id >= static_cast<int>(playerIcons.size())) return;
    for (engine::Image* icon : {playerMIcon.get(), playerProfileIcon.get()})
        if (icon) icon->sprite = playerIcons[static_cast<std::size_t>(id)];
}

// ---- Settings ---------------------------------------------------------------------------------------

void MainMenuHandler::ShowLook(const std::array<engine::Ref<engine::GameObject>, 2>& looks, bool on) {
    // Entry 0 is the "on" look and entry 1 the "off" look; setting both each time keeps them from
    // showing together.
    if (engine::GameObject* onLook = looks[0].get()) onLook->SetActive(on);
    if (engine::GameObject* offLook = looks[1].get()) offLook->SetActive(!on);
}

namespace {

/// Turn the manager's music or effects on or off, muting its source to match.
void ApplySwitch(bool SoundManagerScript::*mirror,
                 engine::Ref<engine::AudioSource> SoundManagerScript::*source, bool on) {
    // Changes only the running manager. Writing the preference is left to the callers, which do so
    // on a click but not on a refresh.
    SoundManagerScript* sounds = SoundManagerScript::Instance;
    if (!sounds) return;
    sounds->*mirror = on;
    if (engine::AudioSource* playing = (sounds->*source).get()) playing->SetMute(!on);
}

}  // namespace

void MainMenuHandler::OnMusic(bool isOnClick) {
    // A click on a stored 1 writes 0, swaps the look, mutes the source and plays sound 1. A
    // refresh writes nothing and takes any value but 0 as on, while a click on a value other than
    // 0 or 1 is ignored.
    const int stored = PlayerPrefs::GetInt(keys::isMusic);
    if (isOnClick && stored != 0 && stored != 1) return;
    const bool on = isOnClick ? stored == 0 : stored != 0;
    if (isOnClick) PlayerPrefs::SetInt(keys::isMusic, on ? 1 : 0);
    ShowLook(btnMusics, on);
    ApplySwitch(&SoundManagerScript::isMusic, &SoundManagerScript::musicSource, on);
    if (isOnClick) PlayButtonSound(on ? 0 : 1);
}

void MainMenuHandler::OnSoundClick(bool isOnClick) {
    // Follows the same two paths as OnMusic, with the sound effects' key, buttons and source.
    const int stored = PlayerPrefs::GetInt(keys::isSound);
    if (isOnClick && stored != 0 && stored != 1) return;
    const bool on = isOnClick ? stored == 0 : stored != 0;
    if (isOnClick) PlayerPrefs::SetInt(keys::isSound, on ? 1 : 0);
    ShowLook(btnSounds, on);
    ApplySwitch(&SoundManagerScript::isSound, &SoundManagerScript::soundSource, on);
    if (isOnClick) PlayButtonSound(on ? 0 : 1);
}

void MainMenuHandler::SetFireState() {
    ShowLook(btnAutoFire, PlayerPrefs::GetInt(keys::isAutoFire) == 1);
}

void MainMenuHandler::OnAutoFireClick() {
    // Any stored value but 0 counts as on here, and the click writes back a plain 0 or 1.
    const bool wasOn = PlayerPrefs::GetInt(keys::isAutoFire) != 0;
    PlayerPrefs::SetInt(keys::isAutoFire, wasOn ? 0 : 1);
    ShowLook(btnAutoFire, !wasOn);
    PlayButtonSound(wasOn ? 1 : 0);
}

void MainMenuHandler::SetQuatlity(int id) {
    // Guards the name table. An id outside the range is still stored below, and
    // ApplyStoredSettings clamps it at the next enable; the callers in this class clamp
    // beforehand.
    if (id >= 0 && id <= kTopQuality) {
        SetText(qualityNameTM, kQualityNames[id]);
        if (engine::Renderer* renderer = engine::Renderer::Find()) renderer->SetQualityLevel(id);
    }
    PlayerPrefs::SetInt(keys::GameQuality, id);
}

// Button 0 raises the level and any other id lowers it. From level 1, button 0 leads to 2, which
// disables the raise button and enables the lower one.
void MainMenuHandler::ChangeGameQuality(int btnID) {
    // The level stays within LOW..HIGH; the button at the end reached is made unusable.
    selectedQualityID = std::clamp(selectedQualityID + (btnID == 0 ? 1 : -1), 0, kTopQuality);
    if (engine::Button* raise = btnQualityHandler[0].get())
        raise->SetInteractable(selectedQualityID < kTopQuality);
    if (engine::Button* lower = btnQualityHandler[1].get()) lower->SetInteractable(selectedQualityID > 0);
    SetQuatlity(selectedQualityID);
}

void MainMenuHandler::IncreaseSensitivity() {
    if (engine::Slider* slider = controllerSensitivitySlider.get()) {
        // The slider sends no event for this change, so the next line has to store the value.
        // Reading it back keeps the store equal to what the slider holds.
        slider->SetValueWithoutNotify(slider->value() + kSensitivityStep);
        PlayerPrefs::SetFloat(keys::ControllerSensitivity, slider->value());
    }
    PlayButtonSound(1);
}

void MainMenuHandler::DecreaseSensitivity() {
    if (engine::Slider* slider = controllerSensitivitySlider.get()) {
        // The mirror of IncreaseSensitivity: 6 becomes 5.7 and is stored at once.
        slider->SetValueWithoutNotify(slider->value() - kSensitivityStep);
        PlayerPrefs::SetFloat(keys::ControllerSensitivity, slider->value());
    }
    PlayButtonSound(1);
}

void MainMenuHandler::ToSetSensitivity(const engine::Slider& slider) {
    // The look reads "ControllerSensitivity": a drag that only wrote "sensitivity" changed nothing.
    PlayerPrefs::SetFloat(keys::sensitivity, slider.value());
    // The same key the step buttons write and Awake reads, so a drag and a step change one value.
    PlayerPrefs::SetFloat(keys::ControllerSensitivity, slider.value());
}
