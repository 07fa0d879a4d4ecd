#include "game/mission/GP_UIManagerScript.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButtonAnimator.h"
#include "game/audio/SoundManagerScript.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/SettingsApplier.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/mission/MissionFailedHandlerScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"
#include "game/services/VaskAdsManager.h"
#include "game/services/VaskAnalyticsManager.h"
#include "game/story/EpisodeMissionRecord.h"
#include "game/weapons/raycastfire.h"

GP_UIManagerScript* GP_UIManagerScript::instance = nullptr;

namespace {

constexpr int kStoryMode = 0;
constexpr int kHighestQuality = 2;
constexpr float kSensitivityStep = 0.3f;
constexpr int kCashPerKill = 500;
constexpr int kCountSteps = 10;
constexpr float kCountStepSeconds = 0.05f;
constexpr float kAutoFireScale = 2, kManualFireScale = 2.84576f;
constexpr glm::vec4 kWhite{1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 0.92f, 0.016f, 1};
constexpr const char* kQualityNames[] = {"LOW", "MEDIUM", "HIGH"};
constexpr const char* kMainMenu = "MainMenu";
constexpr int kLastTypedStoryMission = 48;  ///< the typed story list wraps to 1 after this

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetAllActive(const GP_UIManagerScript::ObjectList& objects, bool on) {
    for (const auto& object : objects) SetActive(object, on);
}

/// Show entry 0 (on) or entry 1 (off) of a button pair.
void ShowOnOff(const GP_UIManagerScript::OnOffPair& pair, bool on) {
    SetActive(pair[0], on);
    SetActive(pair[1], !on);
}

SoundManagerScript* Sounds() {
    return SoundManagerScript::Instance;
}

/// The number a label shows (0 when it shows none).
int ShownNumber(const engine::Text& label) {
    int value = 0;
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), value);
    return value;
}

/// The typed story mission of this index, if the campaign has one.
const storyModeAlt::Story_Lvldata* TypedMission(const MMDataPersistenceHolderScript& holder, int index) {
    return index >= 0 && index < static_cast<int>(holder.Levels.size())
               ? &holder.Levels[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

/// Music and sound follow one pattern on different keys, buttons and sound-manager parts.
struct GP_UIManagerScript::AudioSwitch {
    std::string_view key;
    OnOffPair GP_UIManagerScript::*buttons;
    bool SoundManagerScript::*flag;
    engine::Ref<engine::AudioSource> SoundManagerScript::*source;
};

void GP_UIManagerScript::Awake() {
    if (!instance) instance = this;
    msh = MMDataPersistenceHolderScript::Instance;
    SetFireState();
    if (msh && msh->selectedMode == kStoryMode) Invoke("ToSetState", 1);
    Invoke("SetDefaultSensitivity", 1.5f);
    OnMusic(false);
    OnSoundClick(false);
    // The quality buttons start from the stored level, so the first press steps from it.
    selectedQualityID = GameSettings::Read(GameSettings::GameQuality);
    SetQuatlity(selectedQualityID);
    if (btnQualityHandler[0]) btnQualityHandler[0]->SetInteractable(selectedQualityID < kHighestQuality);
    if (btnQualityHandler[1]) btnQualityHandler[1]->SetInteractable(selectedQualityID > 0);
}

void GP_UIManagerScript::Start() {
    SettingsApplier::ApplyLook();
    SettingsApplier::ApplyFieldOfView();
}

void GP_UIManagerScript::OnEnable() {
    if (inGameCashCount) inGameCashCount->text = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins));
    if (controllerSensitivitySlider)
        controllerSensitivitySlider->SetValueWithoutNotify(
            GameSettings::Read(GameSettings::LookSensitivityX));
}

void GP_UIManagerScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// ---- Panels and pause ------------------------------------------------------------------------

void GP_UIManagerScript::TriggerScreen(int screenID, float time) {
    StartCoroutine(TriggerInGameScreenWithDelay(screenID, time));
}

void GP_UIManagerScript::TriggerScreenWithoutDelay(int screenID) {
    TriggerScreen(screenID, 0);
}

engine::Routine GP_UIManagerScript::TriggerInGameScreenWithDelay(int screenID, float time) {
    SetPanelHudAlpha(0);
    co_await engine::WaitForSecondsRealtime(time);
    const auto screen = [this](int id) -> engine::GameObject* {
        return id >= 0 && id < static_cast<int>(Screens.size()) ? Screens[static_cast<std::size_t>(id)].get()
                                                                : nullptr;
    };
    if (engine::GameObject* failed = screen(kMissionFailedScreen); failed && failed->activeSelf()) co_return;
    if (engine::GameObject* panel = screen(screenID)) panel->SetActive(true);
    ToSetTimeScle(false);
    ToSetOtherUI(false);
    if (!Sounds()) co_return;
    if (screenID == kMissionFailedScreen) Sounds()->TriggerMusic(3);
    if (screenID == kMissionCompleteScreen) Sounds()->TriggerMusic(2);
}

void GP_UIManagerScript::SetPanelHudAlpha(float alpha) {
    for (const auto& object : HideScreenThingsForPanels)
        if (auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr)
            group->alpha = alpha;
}

void GP_UIManagerScript::BtnOnResumeClick() {
    if (!Screens.empty()) SetActive(Screens[kPauseScreen], false);
    ToSetTimeScle(true);
    ToSetOtherUI(true);
    if (VaskAdsManager::instance) VaskAdsManager::instance->HideRectBanner();
}

void GP_UIManagerScript::ToSetTimeScle(bool toSet) {
    engine::Time::SetTimeScale(toSet ? 1 : kPausedTimeScale);
    isGamePause = !toSet;
    if (toSet) SetPanelHudAlpha(1);
}

void GP_UIManagerScript::EnableSoloTagWithDelay() {
    Invoke("EnableSoloTag", 2.5f);
}

void GP_UIManagerScript::EnableSoloTag() {
    SetActive(soloVictoryTag, true);
}

// ---- Pop-up and HUD groups -------------------------------------------------------------------

void GP_UIManagerScript::TriggerPopUpMessage(const std::string& message) {
    if (engine::Text* text = popupText.get()) {
        text->text.clear();
        text->text = message;
    }
    SetActive(popupDialog, true);
    Invoke("DisablingPopupDialogue", popupStayTime);
}

void GP_UIManagerScript::DisablingPopupDialogue() {
    SetActive(popupDialog, false);
}

void GP_UIManagerScript::ToSetPlayerUI(bool toSet) {
    SetAllActive(controllerUI, toSet);
    playerControlsHidden_ = !toSet;
}

void GP_UIManagerScript::ToSetTDMPlayerUI(bool toSet) {
    SetAllActive(TDMPlayerUI, toSet);
    if (touchControlsCanvas) touchControlsCanvas->SetEnabled(toSet);
}

void GP_UIManagerScript::ToSetOtherUI(bool toSet) {
    SetAllActive(otherUI, toSet);
}

void GP_UIManagerScript::DisableSoloModeOtherUI() {
    SetAllActive(soloModeUI, false);
}

void GP_UIManagerScript::AddInGameCashCounter() {
    StartCoroutine(CountCash(kCashPerKill));
    if (cashAnimText && !cashAnimText->activeSelf()) cashAnimText->SetActive(true);
}

engine::Routine GP_UIManagerScript::CountCash(int amount) {
    const int step = amount / kCountSteps;
    for (int counted = 0; counted < amount; counted += step) {
        co_await engine::WaitForSecondsRealtime(kCountStepSeconds);
        if (engine::Text* label = inGameCashCount.get())
            label->text = std::to_string(playerprefz::SaturatingAdd(ShownNumber(*label), step));
    }
}

// ---- Crosshair, crouch and sprint ------------------------------------------------------------

void GP_UIManagerScript::SetCrossHairOnEnemy(bool onEnemy) {
    for (const auto& image : crossHairImages)
        if (image) image->color = onEnemy ? kRed : kGreen;
    if (onEnemy) {
        if (engine::Input::GetButton("Fire1")) OnEnemyShootCrossHair();
        return;
    }
    SetActive(onEnemyShootCrosshair, false);
    if (defaultSensitivity > 0 && rotCameraX) rotCameraX->normalSens = defaultSensitivity;
}

void GP_UIManagerScript::SetCrossHairOnCompanion(bool onCompanion) {
    for (const auto& image : crossHairImages)
        if (image) image->color = onCompanion ? crosshairColorOnCompanion : kWhite;
}

void GP_UIManagerScript::OnEnemyShootCrossHair() {
    if (onEnemyShootCrosshair && !onEnemyShootCrosshair->activeSelf()) onEnemyShootCrosshair->SetActive(true);
}

void GP_UIManagerScript::SetBtnCrouchState(bool toSet) {
    if (btnCrouchAnimator) btnCrouchAnimator->sprite = btnCrouchSprites[toSet ? 0 : 1];
}

void GP_UIManagerScript::StartSprint() {
    playercontroller* player = _playercontroller.get();
    if (!player) return;
    player->isRun = !player->isRun;
    if (btnRun) btnRun->color = player->isRun ? kYellow : touchRestColor;
    SetActive(joystickNob, !player->isRun);
    SetActive(demoJoyStickNob, player->isRun);
}

// ---- Music and sound -------------------------------------------------------------------------

void GP_UIManagerScript::OnMusic(bool isOnClick) {
    static const AudioSwitch music{keys::isMusic, &GP_UIManagerScript::btnMusics,
                                   &SoundManagerScript::isMusic, &SoundManagerScript::musicSource};
    ApplyAudioSwitch(music, isOnClick);
}

void GP_UIManagerScript::OnSoundClick(bool isOnClick) {
    static const AudioSwitch sound{keys::isSound, &GP_UIManagerScript::btnSounds,
                                   &SoundManagerScript::isSound, &SoundManagerScript::soundSource};
    ApplyAudioSwitch(sound, isOnClick);
}

void GP_UIManagerScript::ApplyAudioSwitch(const AudioSwitch& which, bool isOnClick) {
    SoundManagerScript* sounds = Sounds();
    if (sounds) sounds->TriggerBtnSFX(0);
    const int stored = engine::PlayerPrefs::GetInt(which.key);
    bool on = stored != 0;
    if (isOnClick) {
        if (stored != 0 && stored != 1) return;  // an unknown value leaves the switch alone
        on = stored == 0;
        engine::PlayerPrefs::SetInt(which.key, on ? 1 : 0);
    }
    ShowOnOff(this->*which.buttons, on);
    if (!sounds) return;
    sounds->*which.flag = on;
    if (engine::AudioSource* source = (sounds->*which.source).get()) source->SetMute(!on);
}

// ---- Automatic fire --------------------------------------------------------------------------

void GP_UIManagerScript::OnAutoFireClick() {
    engine::PlayerPrefs::SetInt(keys::isAutoFire, engine::PlayerPrefs::GetInt(keys::isAutoFire) == 0 ? 1 : 0);
    SetFireState();
}

void GP_UIManagerScript::SetFireState() {
    const bool on = engine::PlayerPrefs::GetInt(keys::isAutoFire) == 1;
    if (!on) SetCrossHairOnEnemy(false);
    if (rayCast) rayCast->isAutoFire = on;
    for (const auto& animator : btnFireSprite)
        if (animator) animator->SetNeutralColor(on ? autoFireColor : touchRestColor);
    if (!btnFireObj.empty() && btnFireObj[0])
        btnFireObj[0]->transform().SetLocalScale(glm::vec3(on ? kAutoFireScale : kManualFireScale));
    if (btnAutoFireImage_) btnAutoFireImage_->color = on ? autoFireColor : kWhite;
    ShowOnOff(btnAutoFire, on);
    ShowOnOff(btnAutoFireGP, on);
}

void GP_UIManagerScript::ToSetState() {
    if (rayCast) rayCast->isAutoFire = engine::PlayerPrefs::GetInt(keys::isAutoFire) == 1;
}

// ---- Graphics quality ------------------------------------------------------------------------

void GP_UIManagerScript::ChangeGameQuality(int btnID) {
    TriggerBtnSFX(0);
    const int raise = btnID == 0 ? 0 : 1;  // the button that ran into the end of the range
    const int other = 1 - raise;
    const int before = selectedQualityID;
    selectedQualityID = std::clamp(selectedQualityID + (btnID == 0 ? 1 : -1), 0, kHighestQuality);
    if (before == 1 && btnQualityHandler[raise]) btnQualityHandler[raise]->SetInteractable(false);
    if (btnQualityHandler[other]) btnQualityHandler[other]->SetInteractable(true);
    SetQuatlity(selectedQualityID);
}

// A level past the ends is pulled back to the nearest one: a stored 3 once left the label and the
// renderer behind while the store said otherwise.
void GP_UIManagerScript::SetQuatlity(int QualityID) {
    QualityID = std::clamp(QualityID, 0, kHighestQuality);
    if (qualityNameTM) qualityNameTM->text = kQualityNames[QualityID];
    if (engine::Renderer* renderer = engine::Renderer::Find()) renderer->SetQualityLevel(QualityID);
    GameSettings::Write(GameSettings::GameQuality, QualityID);
}

// ---- Look sensitivity ------------------------------------------------------------------------

void GP_UIManagerScript::SetDefaultSensitivity() {
    SettingsApplier::ApplyLook();
}

void GP_UIManagerScript::IncreaseSensitivity() {
    StepSensitivity(kSensitivityStep, 1);
}

void GP_UIManagerScript::DecreaseSensitivity() {
    StepSensitivity(-kSensitivityStep, 0);
}

void GP_UIManagerScript::StepSensitivity(float step, int sfxID) {
    TriggerBtnSFX(sfxID);
    if (engine::Slider* slider = controllerSensitivitySlider.get()) {
        slider->SetValue(slider->value() + step);
        GameSettings::Write(GameSettings::LookSensitivityX, slider->value());
    }
    defaultSensitivity = GameSettings::Read(GameSettings::LookSensitivityX);
}

// The slider writes the key the look reads ("ControllerSensitivity"); it once wrote "sensitivity",
// which nothing reads, so dragging it changed nothing.
void GP_UIManagerScript::ToSetSensitivity(const engine::Slider& slider) {
    GameSettings::Write(GameSettings::LookSensitivityX, slider.value());
    SettingsApplier::ApplyLook();
}

void GP_UIManagerScript::ToSetTouchSensitivity(float toSet) {
    if (GameManagerScript::Instance) GameManagerScript::Instance->ToSetTouchSensitivity(toSet);
    engine::PlayerPrefs::SetFloat(keys::sensitivity, toSet);
}

// ---- Buttons and links -----------------------------------------------------------------------

void GP_UIManagerScript::TriggerBtnSFX(int sfxID) {
    if (Sounds()) Sounds()->TriggerBtnSFX(sfxID);
}

void GP_UIManagerScript::TriggerOnPauseAd() {
    if (VaskAdsManager* ads = VaskAdsManager::instance) {
        ads->ShowInterstitial(PelCBLocation::OnPause);
        ads->ShowRectBanner();
    }
    if (VaskAnalyticsManager::instance) VaskAnalyticsManager::instance->LogEvent("Game_paused");
}

void GP_UIManagerScript::OnPrivacyPolicyClick() {
    engine::OpenURL(privacyPolicyURL);
}

void GP_UIManagerScript::OnRateUsClick() {
    engine::OpenURL(rateUsURL);
}

void GP_UIManagerScript::OnMoreGamesClick() {
    engine::OpenURL(moreGamesURL);
}

// ---- Result screens --------------------------------------------------------------------------

void GP_UIManagerScript::ReloadActiveScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void GP_UIManagerScript::OnBtnNextLevelCkick() {
    LoadingScreen::ShowOrRun([self = engine::Ref<GP_UIManagerScript>(this)] {
        if (self) self->LoadNextMission();
    });
}

void GP_UIManagerScript::LoadNextMission() {
    MMDataPersistenceHolderScript* holder = msh.get();
    if (!holder) return;
    int& mission = ++holder->selectedMission;
    using storyModeAlt::StoryMode_handler;
    if (StoryMode_handler::ModeFromMainMenu == StoryModeType::NonStory) {
        TriggerBtnSFX(1);
        if (mission >= kMissionsPerEpisode) return GoOnToNextEpisode(*holder);
        ReloadActiveScene();
        return;
    }
    // The type comes from the mission after the last one before an index past the list wraps.
    if (const auto* typed = TypedMission(*holder, mission)) StoryMode_handler::ModeFromMainMenu = typed->type;
    if (mission > kLastTypedStoryMission) mission = 1;
    const auto* next = TypedMission(*holder, mission);
    if (!next || next->env < 0 || next->env >= static_cast<int>(holder->episodeSceneName.size())) {
        engine::Log::ErrorF("no typed story mission ", mission);
        return;
    }
    holder->selectedEpisode = next->env;
    engine::SceneManager::LoadScene(holder->episodeSceneName[static_cast<std::size_t>(next->env)]);
}

void GP_UIManagerScript::GoOnToNextEpisode(MMDataPersistenceHolderScript& holder) {
    // The episode is over: on to the next one where its player left it, or after the last one back
    // to the menus.
    const int next = holder.selectedEpisode + 1;
    if (next >= static_cast<int>(holder.episodeSceneName.size())) {
        holder.selectedMission = 0;
        engine::Log::Info("Campaign complete");
        engine::SceneManager::LoadScene(kMainMenu);
        return;
    }
    engine::PlayerPrefs::SetInt(keys::Key(keys::IsEpisode_, next), 1);
    holder.selectedEpisode = next;
    holder.selectedMission =
        std::min(engine::PlayerPrefs::GetInt(keys::Key(keys::Episode_, next)), kMissionsPerEpisode - 1);
    engine::SceneManager::LoadScene(holder.episodeSceneName[static_cast<std::size_t>(next)]);
}

void GP_UIManagerScript::btnOnRestartClick() {
    TriggerBtnSFX(1);
    LoadingScreen::ShowOrRun(ReloadActiveScene);
}

void GP_UIManagerScript::btnOnMMClick() {
    if (MMDataPersistenceHolderScript* holder = msh.get()) {
        holder->isTDMNextMatch = false;
        holder->selectedMode = 0;
    }
    LoadingScreen::ShowOrRun([] { engine::SceneManager::LoadScene(kMainMenu); });
    TriggerBtnSFX(1);
    if (VaskAdsManager::instance) VaskAdsManager::instance->ShowInterstitial();
}

void GP_UIManagerScript::btnOnWeaponStoreClick() {
    TriggerBtnSFX(1);
    LoadingScreen::ShowOrRun([holder = msh] {
        if (holder) holder->isWeaponStore = true;
        engine::SceneManager::LoadScene(kMainMenu);
    });
}

// ---- Rewarded bonuses ------------------------------------------------------------------------

void GP_UIManagerScript::DoubleCashAd() {
    if (!engine::Network::IsReachable()) return;
    engine::PlayerPrefs::SetInt(keys::MissionCompletDouble, 1);
    if (VaskAdsManager* ads = VaskAdsManager::instance)
        ads->ShowRewardedVideo(
            [self = engine::Ref<GP_UIManagerScript>(this)](const std::string& state, const std::string&) {
                if (self && state == kRewardComplete) self->CounterAfterDoubleEarn();
            });
}

void GP_UIManagerScript::ClaimReward() {
    if (engine::Network::IsReachable()) engine::PlayerPrefs::SetInt(keys::GiveMCReward, 1);
}

void GP_UIManagerScript::WatchadToGiveTrail() {
    if (engine::Network::IsReachable()) engine::PlayerPrefs::SetInt(keys::GiveTrail, 1);
}

void GP_UIManagerScript::CounterAfterDoubleEarn() {
    const auto shown = [this]<class Screen>(int id) -> Screen* {
        engine::GameObject* panel =
            id < static_cast<int>(Screens.size()) ? Screens[static_cast<std::size_t>(id)].get() : nullptr;
        return panel && panel->activeInHierarchy() ? panel->GetComponent<Screen>() : nullptr;
    };
    MissionResultScreen* screen = shown.operator()<MissionFailedHandlerScript>(kMissionFailedScreen);
    engine::GameObject* rewardButton = nullptr;
    if (!screen) {
        auto* complete = shown.operator()<MissionCompleteHandlerScript>(kMissionCompleteScreen);
        if (!complete) return;
        screen = complete;
        rewardButton = complete->btnRewarded.get();
        SetActive(complete->btnHolder, true);
        SetActive(complete->btnNoThanks, false);
    }
    screen->AddBonus(3 * screen->RewardedAmount);
    if (rewardButton) rewardButton->SetActive(false);
}
