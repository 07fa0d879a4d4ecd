#pragma once
// The main menu's navigation: one full-screen panel at a time out of a fixed list, and a stack of the
// panels opened for the back button (the home panel stays at its bottom). It plays the menu music,
// shows the coins and the lifetime kills, wires the main buttons and, coming back from a team match
// whose result asked for the next one, opens the arena choice by itself. Other screens reach it
// through `instance` to open a panel or refresh the coin labels. It owns the look-sensitivity, audio
// and auto-fire controls of the settings panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/menu/Screens.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class MainMenuController : public engine::Component {
public:
    static MainMenuController* instance;
    static constexpr int kPanels = 11;

    std::vector<engine::Ref<engine::GameObject>> ScreenPanels;  ///< at least kPanels
    std::string MoreGamesURL;
    std::vector<engine::Ref<engine::Text>> txt_Cash, txt_Gold;
    engine::Ref<engine::Slider> controllerSensitivitySlider;
    engine::Ref<engine::GameObject> AudioOn;
    engine::Ref<engine::GameObject> AutoFire;  ///< shown while auto-fire is on
    engine::Ref<engine::Text> TXT_TotalKills;
    std::vector<engine::Ref<engine::GameObject>> OpenPanels;  ///< the stack; back() is the visible one
    engine::Ref<engine::Button> btn_Play, btn_MoreGames, btn_Rateus, btn_Setting, btn_StoryMission, btn_Exit,
        btn_back;

    /// Takes note of a next-match request before the arena choice consumes it.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Hide the visible panel (it stays on the stack), open `screen`'s panel and push it; the story,
    /// settings and exit screens send their usage events, and most screens come with an interstitial.
    /// `asTapped` false opens it only (a look at a panel from the command line).
    engine::GameObject* GetScreen(Screens screen, bool asTapped = true);
    /// One step back; with the home panel alone on the stack it logs "Already Full Back".
    void method_backBTN();
    void UpdateCurrency();
    void OffAllScreens();

    void OpenStoryMissions();
    void OpenWeapons();
    void OpenModeSelection();
    void OpenModeSelectionTDM();
    void QuitApp();

    /// The settings panel opened: the slider shows the stored sensitivity, the indicator auto-fire.
    void OnSettingsShown();
    void ToSetTouchSensitivity();
    void IncreaseSensitivity();
    void OnAudioClick(bool Val);
    void OnMusic(bool);
    void OnSoundClick(bool);
    void OnAutoFireClick();

    /// The panel index each screen opens.
    static int PanelIndex(Screens screen);

private:
    void InitButtons();
    /// What opening `screen` does besides: its usage event, then its interstitial.
    static void ScreenOpened(Screens screen);
    engine::GameObject* Panel(int index) const;

    bool nextMatchRequested_ = false;
};
