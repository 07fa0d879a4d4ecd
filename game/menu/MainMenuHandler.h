#pragma once
// The main menu's second controller: it switches its own list of full-screen panels directly (no
// stack), decides where play and back lead, launches the story, store and demo scenes, shows the
// player's name, icon, flag, kills, headshots and coins, applies the stored audio, auto-fire,
// quality and sensitivity settings to its settings controls, and opens the episodes that the
// progress of the last two has earned. Every return to the menu (enabling it) consumes the one-shot
// requests of the data holder: open on the store, on the next team match, on team deathmatch. The
// first one to wake is the instance.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
struct AsyncOperation;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class MMDataPersistenceHolderScript;

class MainMenuHandler : public engine::Component {
public:
    static MainMenuHandler* instance;

    /// Panel indices with a role (the others are the scene's own).
    enum Panel {
        kHome = 0,
        kMap = 1,
        kSelection = 2,
        kBackHome = 3,
        kWeapons = 4,
        kProfile = 5,
        kFreeCoins = 6,
        kOnToTDM = 7,
        kTeamDeathmatch = 8,
        kRank = 9,
        kExitPrompt = 10,
        kStory = 11,
        kSolo = 12,  ///< the level-based mode's environments: play starts the level chosen there
        kSettings = 13,
        kArenaChoice = 15,
        kModes = 16,
        kSecondStory = 17,
        kPanelCount = 18
    };
    static constexpr const char* kDemoScene = "WarhouseEnvironment";
    static constexpr const char* kStoreScene = "WeaponSelection";

    std::vector<engine::Ref<engine::GameObject>> screen;  ///< kPanelCount entries; empty ones are skipped
    std::string rateUsLink, privacyPolicyLink, moreGamesLink;
    engine::Ref<engine::Image> _Background;
    std::vector<engine::Sprite> _BGforScreens;  ///< background by panel index
    engine::Ref<engine::Text> coinsCounter, coinText;
    std::vector<engine::Sprite> flagsSprites;  ///< by flag id
    engine::Ref<engine::Image> selectedPlayerFlag, profileFlag;
    engine::Ref<engine::Text> playerNameTag;
    std::vector<engine::Sprite> playerIcons;  ///< by icon id
    engine::Ref<engine::Image> playerMIcon, playerProfileIcon;
    engine::Ref<engine::Text> playerKills, playerHeadshots;
    /// Pairs of looks: 0 the "on" look, 1 the "off" look.
    std::array<engine::Ref<engine::GameObject>, 2> btnSounds, btnMusics, btnAutoFire;
    engine::Ref<engine::Slider> controllerSensitivitySlider;
    engine::Ref<engine::Text> qualityNameTM;
    int selectedQualityID = 0;
    std::array<engine::Ref<engine::Button>, 2> btnQualityHandler;  ///< 0 raises, 1 lowers
    std::shared_ptr<engine::AsyncOperation> asyncLoadLevel;
    MMDataPersistenceHolderScript* mmDataContainer = nullptr;

    void Awake() override;
    /// The menu opens with the cross-promotion put away (the home screen brings up the banner).
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnBtnPlayClick();
    void BtnOnBackClickGeneric();
    void BtnHomeClick();
    void BtnOnMapClick();
    void BtnOnRankClick();
    void BtnOnSettingClick();
    void BtnOnMMSettingScreen();
    void BtnOnWeaponStoreClick();
    void BtnOnFreeCoinsClick();
    void BtnOnPlayerProfileIconClick();
    void BtnOnStoreClick();
    void BtnOnDemoEnvSelection();
    void BtnOnRateUSClick();
    void BtnOnPrivacyPolicyLink();
    void BtnOnMoreGameClick();
    void BtnOnQuit();
    void OnEnvClick(int env_ID);
    void TriggerScreenByID(int screenID);
    /// Load the data holder's scene of episode `env` for the story, else of the selected episode.
    /// An episode without a scene logs an error and the menu stays.
    void TriggerSoloGP(bool forStoryMode, int env);
    void DirectToGameplay();

    void AddCoin(int amount);
    void AddCoinCount(int amount);
    void AddRewardAmount(int amount);
    void TriggerNormalBtnSFX();

    void UpdatedMMPlayerFlag();
    void SetPlayerMIcon();
    /// Episodes earned by the last two: "Episode_3" above 4 opens episode 4, "Episode_4" above 4 episode 1.
    static void UpdateEpisodeStatus();

    void OnMusic(bool isOnClick);
    void OnSoundClick(bool isOnClick);
    void SetFireState();
    void OnAutoFireClick();
    /// 0 LOW, 1 MEDIUM, 2 HIGH; stored in every case.
    void SetQuatlity(int id);
    void ChangeGameQuality(int btnID);
    void IncreaseSensitivity();
    void DecreaseSensitivity();
    void ToSetSensitivity(const engine::Slider& slider);

    /// The panel at `index` is showing.
    bool IsShowing(int index) const;
    /// A registered scene is there to load.
    static bool HasScene(std::string_view name);

private:
    engine::GameObject* PanelAt(int index) const;
    void Show(int index, bool on);
    void HideAll();
    /// Hide every panel and show `index`, unless it already shows.
    void OpenOnly(int index);
    void SetBackground(int index);
    void ApplyStoredSettings();
    void ConsumeRequests();
    void LoadAsync(std::string_view scene);
    void ShowLook(const std::array<engine::Ref<engine::GameObject>, 2>& looks, bool on);
    engine::Routine RewardCountUp(int amount);
};
