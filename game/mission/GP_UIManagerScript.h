#pragma once
// The screen-space UI of a gameplay scene: the full-screen panels (0 pause, 1 mission complete,
// 2 mission failed) and the pause they bring, the in-game settings (music, sound, automatic fire,
// graphics quality, look sensitivity), the pop-up message, the crosshair colours, the in-game cash
// label, the HUD groups other components switch on and off, the sprint and crouch buttons, the
// links, and the result screens' buttons. The first to wake while none is live is the instance.
#include <array>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
class TouchButtonAnimator;
}  // namespace engine
class MMDataPersistenceHolderScript;
class camerarotate;
class playercontroller;
class playerrotate;
class raycastfire;

class GP_UIManagerScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    /// Index 0 shows "on", index 1 shows "off".
    using OnOffPair = std::array<engine::Ref<engine::GameObject>, 2>;

    static constexpr int kPauseScreen = 0, kMissionCompleteScreen = 1, kMissionFailedScreen = 2;
    static constexpr float kPausedTimeScale = 0.00001f;

    static GP_UIManagerScript* instance;

    std::string privacyPolicyURL, rateUsURL, moreGamesURL;  ///< opened by the three link buttons
    ObjectList Screens;                                     ///< panels by id: pause, complete, failed
    engine::Ref<engine::GameObject> soloVictoryTag;
    ObjectList TDMPlayerUI;                ///< team-deathmatch HUD
    ObjectList controllerUI;               ///< the player's touch controls
    ObjectList HideScreenThingsForPanels;  ///< faded out (canvas group) while a panel is open
    ObjectList otherUI;                    ///< the rest of the HUD, hidden while a panel is open
    ObjectList playerJoyStick;
    bool isGamePause = false;  ///< the guns hold fire while set
    engine::Ref<engine::GameObject> popupDialog;
    engine::Ref<engine::Text> popupText;
    float popupStayTime = 2.5f;  ///< seconds of scaled time
    ObjectList soloModeUI;       ///< story-only HUD parts
    engine::Ref<engine::GameObject> btnFire;
    OnOffPair btnSounds, btnMusics, btnAutoFire, btnAutoFireGP;
    std::array<engine::Ref<engine::Button>, 2> btnQualityHandler;  ///< 0 raises, 1 lowers the quality
    int selectedQualityID = 2;
    engine::Ref<engine::Text> qualityNameTM;  ///< "LOW", "MEDIUM" or "HIGH"
    engine::Ref<engine::Slider> controllerSensitivitySlider;
    engine::Ref<engine::Image> btnAutoFireImage_;                         ///< tinted autoFireColor when on
    std::vector<engine::Ref<engine::TouchButtonAnimator>> btnFireSprite;  ///< fire buttons' animators
    ObjectList btnFireObj;                                                ///< entry 0 scaled by the state
    glm::vec4 autoFireColor{1, 0.55f, 0.1f, 1};
    glm::vec4 touchRestColor{1};  ///< fire button without automatic fire, sprint button not sprinting
    std::vector<engine::Ref<engine::Image>> crossHairImages;
    engine::Ref<engine::GameObject> onEnemyShootCrosshair;  ///< extra crosshair while firing at an enemy
    glm::vec4 crosshairColorOnCompanion{0.2f, 0.6f, 1, 1};
    engine::Ref<engine::Image> btnRun;                             ///< the sprint button's face
    engine::Ref<engine::GameObject> joystickNob, demoJoyStickNob;  ///< walking / sprinting knob
    engine::Ref<playercontroller> _playercontroller;
    engine::Ref<engine::Text> inGameCashCount;
    engine::Ref<engine::GameObject> cashAnimText;
    engine::Ref<playerrotate> rotCameraX;            ///< horizontal look
    engine::Ref<camerarotate> rotCameraY;            ///< vertical look
    float defaultSensitivity = 0;                    ///< restored when the crosshair leaves an enemy
    std::array<engine::Sprite, 2> btnCrouchSprites;  ///< 0 crouched, 1 standing
    engine::Ref<engine::Image> btnCrouchAnimator;    ///< the crouch button's face
    engine::Ref<raycastfire> rayCast;
    engine::Ref<engine::Canvas> touchControlsCanvas;  ///< the touch-controls kit's canvas

    void Awake() override;
    /// The stored look speeds and field of view go to the player once every part has woken.
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Open panel screenID after `time` seconds of real time.
    void TriggerScreen(int screenID, float time);
    void TriggerScreenWithoutDelay(int screenID);
    engine::Routine TriggerInGameScreenWithDelay(int screenID, float time);
    void BtnOnResumeClick();
    /// true: running (time scale 1, the HUD faded back in); false: paused (time scale 1e-5).
    void ToSetTimeScle(bool toSet);
    void IsGameStatus(bool toSet) { isGamePause = toSet; }
    /// The victory tag 2.5 s of scaled time from now / at once.
    void EnableSoloTagWithDelay();
    void EnableSoloTag();
    void TriggerPopUpMessage(const std::string& message);
    void DisablingPopupDialogue();
    void ToSetPlayerUI(bool toSet);
    /// The touch controls are put away (a cutscene, the charge going down): the player stands.
    bool playerControlsHidden() const { return playerControlsHidden_; }
    void ToSetTDMPlayerUI(bool toSet);
    void ToSetOtherUI(bool toSet);
    void DisableUIOnDance() { ToSetOtherUI(false); }
    void DisableSoloModeOtherUI();
    /// +500 on the in-game cash label in ten real-time steps (display only).
    void AddInGameCashCounter();
    /// Red over an enemy (and the firing crosshair while "Fire1" is held), green otherwise.
    void SetCrossHairOnEnemy(bool onEnemy);
    void SetCrossHairOnCompanion(bool onCompanion);
    void OnEnemyShootCrossHair();
    void SetBtnCrouchState(bool toSet);
    void StartSprint();
    void OnMusic(bool isOnClick);
    void OnSoundClick(bool isOnClick);
    void OnAutoFireClick();
    void SetFireState();
    void ToSetState();
    void ChangeGameQuality(int btnID);
    void SetQuatlity(int QualityID);
    void IncreaseSensitivity();
    void DecreaseSensitivity();
    void SetDefaultSensitivity();
    void ToSetSensitivity(const engine::Slider& slider);
    void ToSetTouchSensitivity(float toSet);
    void TriggerBtnSFX(int sfxID);
    /// The pause panel's advertisement: a counted interstitial, the cross-promotion, the event.
    void TriggerOnPauseAd();
    void OnPrivacyPolicyClick();
    void OnRateUsClick();
    void OnMoreGamesClick();

    // The result screens' buttons; each leaves the scene through the loading screen.
    /// The next mission: of the same episode, or the next of the typed story list.
    void OnBtnNextLevelCkick();
    /// Play the mission again.
    void btnOnRestartClick();
    /// Back to the main menu, in story mode.
    void btnOnMMClick();
    /// The main menu, opening on the weapon store.
    void btnOnWeaponStoreClick();
    /// The triple-coin video button: when online, a rewarded video that ends in CounterAfterDoubleEarn.
    void DoubleCashAd();
    /// When online, note the claim-by-video request.
    void ClaimReward();
    /// When online, note the trial-weapon video request.
    void WatchadToGiveTrail();
    /// The triple-coin bonus after its video: three times the mission's coins, counted up.
    void CounterAfterDoubleEarn();

    VASK_MESSAGES(engine::Component, engine::Msg("ToSetState", &GP_UIManagerScript::ToSetState),
                  engine::Msg("SetDefaultSensitivity", &GP_UIManagerScript::SetDefaultSensitivity),
                  engine::Msg("EnableSoloTag", &GP_UIManagerScript::EnableSoloTag),
                  engine::Msg("DisablingPopupDialogue", &GP_UIManagerScript::DisablingPopupDialogue))

private:
    /// The music or the sound switch: its store key, button pair and the sound manager's side.
    struct AudioSwitch;
    void ApplyAudioSwitch(const AudioSwitch& which, bool isOnClick);
    void SetPanelHudAlpha(float alpha);
    engine::Routine CountCash(int amount);
    /// Move the slider by `step`, store it and take it as the default.
    void StepSensitivity(float step, int sfxID);
    static void ReloadActiveScene();
    /// The next mission's scene (the next button's work once the loading screen is up).
    void LoadNextMission();
    /// After an episode's last mission: the next episode, or the menus after the last one.
    void GoOnToNextEpisode(MMDataPersistenceHolderScript& holder);

    engine::Ref<MMDataPersistenceHolderScript> msh;
    bool playerControlsHidden_ = false;
};
