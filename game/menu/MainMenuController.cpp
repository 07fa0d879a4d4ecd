/*
 * Moves the player between menu panels and keeps the path back. GetScreen is the central step: it
 * hides the top of OpenPanels, finds the new panel through PanelIndex, lets ScreenOpened report it
 * and request its ad, then pushes and shows it. method_backBTN undoes one such step. Start has to
 * run InitButtons before it opens anything else, because that call puts the home panel at the
 * bottom of the stack. The settings handlers work straight on the stored preferences and mirror
 * audio changes into the sound manager.
 */
#include "game/menu/MainMenuController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/menu/ButtonSound.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/services/VaskAdsManager.h"
#include "game/services/VaskAnalyticsManager.h"

MainMenuController* MainMenuController::instance = nullptr;

namespace {

constexpr float kSensitivityDefault = 6;
constexpr float kSensitivityStep = 0.3f;

// An unassigned button is skipped, so a scene may leave some out. Listeners add up: wiring the
// same button twice would run its action twice per tap.
void Wire(engine::Button* button, std::function<void()> onClick) {
    if (button) button->onClick.AddListener(std::move(onClick));
}

/// Flip a stored 0/1 switch and the manager's mirror of it; any other stored value is left alone.
void FlipSwitch(std::string_view key, bool SoundManagerScript::*mirror,
                engine::Ref<engine::AudioSource> SoundManagerScript::*source) {
    const int stored = engine::PlayerPrefs::GetInt(key);
    if (stored != 0 && stored != 1) return;
    const bool on = stored == 0;
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    SoundManagerScript* sounds = SoundManagerScript::Instance;
    // The preference is already written here, so the flip is kept even when no sound manager
    // exists.
    if (!sounds) return;
    sounds->*mirror = on;
    if (engine::AudioSource* playing = (sounds->*source).get()) playing->SetMute(!on);
}

/// A plain interstitial, when the ads manager is there.
void Interstitial() {
    if (VaskAdsManager* ads = VaskAdsManager::instance) ads->ShowInterstitial();
}

template <class Event>
void Report(const Event& event) {
    if (VaskAnalyticsManager* analytics = VaskAnalyticsManager::instance) analytics->LogEvent(event);
}

}  // namespace

void MainMenuController::ScreenOpened(Screens screen) {
    // A case that returns shows no plain interstitial; a case that breaks falls through to the one
    // at the end. A new screen must choose one of the two ways out.
    switch (screen) {
        case Screens::ModeSelection:
        case Screens::ModeSelectionTDM:
        case Screens::iapShopGold:
        case Screens::iapShopCash:
        case Screens::XP_screen:
        case Screens::MainMenu:
            return;
        case Screens::iapShopAll:
            Report(std::string("STORY-MODE-Open"));
            if (VaskAdsManager* ads = VaskAdsManager::instance)
                ads->ShowInterstitial(PelCBLocation::SelectionScene);
            // Returns because this screen has already requested an interstitial for its own
            // location; breaking would request a second one.
            return;
        case Screens::ExitScreen:
            Report(VaskAnalyticsEvent::ExitBtn);
            break;
        case Screens::SettingScreen:
            Report(VaskAnalyticsEvent::SettingsBtn);
            break;
        case Screens::WeaponSelection:
        case Screens::Loadout:
        case Screens::LevelSelection:
            break;
    }
    Interstitial();  // these screens, and any other value, come with an interstitial
}

int MainMenuController::PanelIndex(Screens screen) {
    // The indexes are positions in ScreenPanels and do not follow the order of the cases:
    // ModeSelectionTDM is 10, although it is listed next to ModeSelection at 1. Reordering the
    // panel list means changing this table as well.
    switch (screen) {
        case Screens::WeaponSelection:
            return 0;
        case Screens::ModeSelection:
            return 1;
        case Screens::ModeSelectionTDM:
            return 10;
        case Screens::LevelSelection:
            return 2;
        case Screens::iapShopAll:
            return 3;
        case Screens::iapShopGold:
            return 4;
        case Screens::iapShopCash:
            return 5;
        case Screens::XP_screen:
            return 6;
        case Screens::ExitScreen:
            return 7;
        case Screens::SettingScreen:
            return 8;
        case Screens::MainMenu:
            return 9;
        case Screens::Loadout:
            return 11;
    }
    return 0;  // any other value opens the first panel
}

void MainMenuController::Awake() {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    nextMatchRequested_ = holder && holder->isTDMNextMatch;
}

void MainMenuController::Start() {
    if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerMusic(0);
    instance = this;
    engine::Time::SetTimeScale(1);
    // Puts the home panel on the stack first, so an arena choice opened further down lies above it
    // and one step back leads home.
    InitButtons();
    UpdateCurrency();
    if (engine::Text* kills = TXT_TotalKills.get())
        kills->text = "KILLS : " + std::to_string(playerprefz::GetTotalKill());
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // With a request pending, the holder's mode and flag are left as they are. On an ordinary
    // start both are reset, so nothing from the last match carries over.
    if (nextMatchRequested_) {
        // The arena choice has gone on to the next arena by itself; it shows under the matchmaking.
        GetScreen(Screens::ModeSelectionTDM);
    } else if (holder) {
        holder->selectedMode = 0;
        holder->isTDMNextMatch = false;
    }
}

void MainMenuController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainMenuController::InitButtons() {
    // Panels may be active in the scene as it was saved. Hiding them all first leaves the home
    // panel alone on screen.
    OffAllScreens();
    GetScreen(Screens::MainMenu);
    Wire(btn_Play.get(), [this] {
        PlayButtonSound(0);
        // The ad is requested here because ScreenOpened returns without one for iapShopGold.
        Interstitial();
        GetScreen(Screens::iapShopGold);
    });
    Wire(btn_Setting.get(), [this] {
        PlayButtonSound(0);
        GetScreen(Screens::SettingScreen);
    });
    Wire(btn_StoryMission.get(), [this] { OpenStoryMissions(); });
    Wire(btn_Exit.get(), [this] {
        PlayButtonSound(0);
        GetScreen(Screens::ExitScreen);
    });
    Wire(btn_back.get(), [this] { method_backBTN(); });
}

engine::GameObject* MainMenuController::Panel(int index) const {
    // Only the upper bound is checked, since PanelIndex gives no negative index. A short list and
    // an unassigned entry both give null, which GetScreen reports.
    return index < static_cast<int>(ScreenPanels.size()) ? ScreenPanels[static_cast<std::size_t>(index)].get()
                                                         : nullptr;
}

engine::GameObject* MainMenuController::GetScreen(Screens screen, bool asTapped) {
    // The old top is hidden before the new panel is looked up, so the failure path below has to
    // show it again or the menu would be left blank.
    if (!OpenPanels.empty())
        if (engine::GameObject* top = OpenPanels.back().get()) top->SetActive(false);
    engine::GameObject* panel = Panel(PanelIndex(screen));
    if (!panel) {
        engine::Log::ErrorF("main menu: no panel for screen ", static_cast<int>(screen));
        if (!OpenPanels.empty())
            if (engine::GameObject* top = OpenPanels.back().get()) top->SetActive(true);
        return nullptr;
    }
    if (asTapped) ScreenOpened(screen);
    // The stack may hold the same panel twice. With home, settings, settings, one step back hides
    // settings and shows it again; the second step reaches home.
    OpenPanels.emplace_back(panel);
    panel->SetActive(true);
    return panel;
}

void MainMenuController::method_backBTN() {
    PlayButtonSound(0);
    // Besides keeping the home panel open, this check guarantees that an entry is left for back()
    // after the pop.
    if (OpenPanels.size() <= 1) {
        engine::Log::Info("Already Full Back");
        return;
    }
    if (engine::GameObject* top = OpenPanels.back().get()) top->SetActive(false);
    OpenPanels.pop_back();
    if (engine::GameObject* top = OpenPanels.back().get()) top->SetActive(true);
}

void MainMenuController::UpdateCurrency() {
    for (const auto& label : txt_Cash)
        if (engine::Text* text = label.get()) text->text = std::to_string(playerprefz::getTotalCash());
    for (const auto& label : txt_Gold)
        if (engine::Text* text = label.get()) text->text = std::to_string(playerprefz::getTotalCoin());
}

void MainMenuController::OffAllScreens() {
    for (const auto& panel : ScreenPanels)
        if (engine::GameObject* object = panel.get()) object->SetActive(false);
}

void MainMenuController::OpenStoryMissions() {
    PlayButtonSound(0);
    GetScreen(Screens::iapShopAll);
}

void MainMenuController::OpenWeapons() {
    PlayButtonSound(0);
    GetScreen(Screens::WeaponSelection);
}

void MainMenuController::OpenModeSelection() {
    PlayButtonSound(0);
    GetScreen(Screens::ModeSelection);
}

void MainMenuController::OpenModeSelectionTDM() {
    PlayButtonSound(0);
    GetScreen(Screens::ModeSelectionTDM);
}

void MainMenuController::QuitApp() {
    engine::Application::Quit();
}

void MainMenuController::OnSettingsShown() {
    // The value is set without notifying, so that showing the stored sensitivity does not count as
    // a change by the player.
    if (engine::Slider* slider = controllerSensitivitySlider.get())
        slider->SetValueWithoutNotify(
            engine::PlayerPrefs::GetFloat(keys::ControllerSensitivity, kSensitivityDefault));
    if (engine::GameObject* indicator = AutoFire.get())
        indicator->SetActive(engine::PlayerPrefs::GetInt(keys::isAutoFire) != 0);
}

void MainMenuController::ToSetTouchSensitivity() {
    if (const engine::Slider* slider = controllerSensitivitySlider.get())
        engine::PlayerPrefs::SetFloat(keys::ControllerSensitivity, slider->value());
}

void MainMenuController::IncreaseSensitivity() {
    PlayButtonSound(1);
    engine::Slider* slider = controllerSensitivitySlider.get();
    if (!slider) return;
    // 6 becomes 6.3. No change event is sent, so the next call stores the value, reading it back
    // from the slider so that store and display agree.
    slider->SetValueWithoutNotify(slider->value() + kSensitivityStep);
    ToSetTouchSensitivity();
}

void MainMenuController::OnMusic(bool) {
    // The argument is ignored: the new state comes from the stored value, and each call flips it.
    FlipSwitch(keys::isMusic, &SoundManagerScript::isMusic, &SoundManagerScript::musicSource);
}

void MainMenuController::OnSoundClick(bool) {
    FlipSwitch(keys::isSound, &SoundManagerScript::isSound, &SoundManagerScript::soundSource);
}

void MainMenuController::OnAudioClick(bool Val) {
    // Read before OnMusic flips it, because the indicator is worked out from the old value. An old
    // 0 means music has just gone on, so the indicator shows; an old 1 hides it. With any other
    // value nothing was flipped, and the indicator shows when Val is false.
    const int music = engine::PlayerPrefs::GetInt(keys::isMusic);
    OnMusic(false);
    OnSoundClick(false);
    if (engine::GameObject* indicator = AudioOn.get())
        indicator->SetActive(music == 0 || (music != 1 && !Val));
    PlayButtonSound(0);
}

void MainMenuController::OnAutoFireClick() {
    PlayButtonSound(0);
    // Any stored value other than 0 counts as on, so the click turns it into 0.
    const bool on = engine::PlayerPrefs::GetInt(keys::isAutoFire) == 0;
    engine::PlayerPrefs::SetInt(keys::isAutoFire, on ? 1 : 0);
    if (engine::GameObject* indicator = AutoFire.get()) indicator->SetActive(on);
}
