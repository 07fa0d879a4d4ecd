#pragma once
// The catalogue of every key the game keeps in the persistent store. Run-time keys append plain
// decimal numbers with no separator: "STR_GUN" + 1 + 12 and "STR_GUN" + 11 + 2 are both "STR_GUN112".
#include <string>
#include <string_view>

namespace keys {

// Currency and consumables
inline constexpr std::string_view haveCoins = "haveCoins";
inline constexpr std::string_view haveGrenades = "haveGrenades";
inline constexpr std::string_view haveHealthKit = "haveHealthKit";

// Weapons
inline constexpr std::string_view PrimaryWeaponID = "PrimaryWeaponID";
inline constexpr std::string_view SecondaryWeaponID = "SecondaryWeaponID";
inline constexpr std::string_view EquipedWeaponID = "EquipedWeaponID";
inline constexpr std::string_view EquipWeapon = "EquipWeapon";
inline constexpr std::string_view GrenadeCounter = "GrenadeCounter";
inline constexpr std::string_view CQ16 = "CQ16";
inline constexpr std::string_view spectreM4 = "spectreM4";
inline constexpr std::string_view trialSuffix = "_trial";  ///< weapon tag + "_trial"
/// The second, lower-case set of weapon flags written at first run ("tommyrifle" owned).
inline constexpr std::string_view lowerCaseWeaponFlags[] = {
    "tommyrifle", "shotgun2", "smg3", "pdr", "doublepistol", "qkgun", "thumper", "sniper", "minigun", "rpg"};

// Story and mode progress
inline constexpr std::string_view Episode_ = "Episode_";      ///< + n: frontier of episode n
inline constexpr std::string_view IsEpisode_ = "IsEpisode_";  ///< + n: episode n unlocked
inline constexpr std::string_view storymode = "storymode";
inline constexpr std::string_view LastEpisodeClick = "LastEpisodeClick";
inline constexpr std::string_view LevelCount = "LevelCount";
inline constexpr std::string_view LevelCountEnv = "LevelCountEnv";  ///< + n: next solo level of place n
inline constexpr std::string_view Env_ = "Env_";                    ///< + 1..3
inline constexpr std::string_view isEnv_ = "isEnv_";                ///< + 1..7: place n open for solo

// Companions
inline constexpr std::string_view isSelectedFemaleCompanion = "isSelectedFemaleCompanion";
inline constexpr std::string_view isFemaleCompanion_ = "isFemaleCompanion_";  ///< + n
inline constexpr std::string_view f_companion = "f_companion";

// Profile, statistics and rank
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view SelectedFlagID = "SelectedFlagID";
inline constexpr std::string_view playerIconID = "playerIconID";
inline constexpr std::string_view PlayerKills = "PlayerKills";
inline constexpr std::string_view PlayerHeadshots = "PlayerHeadshots";
inline constexpr std::string_view PlayerKillRank = "PlayerKillRank";
inline constexpr std::string_view PlayerHeadshotRank = "PlayerHeadshotRank";
inline constexpr std::string_view InitializePlayerData = "InitializePlayerData";
inline constexpr std::string_view isChecked = "isChecked";

// Settings
inline constexpr std::string_view isMusic = "isMusic";
inline constexpr std::string_view isSound = "isSound";
inline constexpr std::string_view isAutoFire = "isAutoFire";
inline constexpr std::string_view isHeadphones = "isHeadphones";  ///< 1: positional sound through HRTF
inline constexpr std::string_view GameQuality = "GameQuality";
/// How well the computer soldiers fight: 0 Recruit, 1 Regular (the first run's), 2 Veteran, 3 Elite.
inline constexpr std::string_view Difficulty = "Difficulty";
inline constexpr std::string_view ShowTouchControls = "ShowTouchControls";  ///< 0 hides them; absent: shown
inline constexpr std::string_view ControllerSensitivity = "ControllerSensitivity";  ///< float, absent: 6
inline constexpr std::string_view sensitivity = "sensitivity";                      ///< float
inline constexpr std::string_view music = "music";                                  ///< float
inline constexpr std::string_view sound = "sound";                                  ///< float
/// 1 (absent: 1) lets the analytics sinks record usage events; 0 keeps the events file empty.
inline constexpr std::string_view ShareUsageData = "ShareUsageData";
/// The remote configuration's address (string, absent: none, so the cached copy or the defaults).
inline constexpr std::string_view RemoteConfigURL = "RemoteConfigURL";
/// The online leaderboard's address (string, absent: none, so the board that ships with the game).
inline constexpr std::string_view LeaderboardURL = "LeaderboardURL";
/// The desktop ad network's chance (float 0..1, absent: 0.1) that a load finds no ad.
inline constexpr std::string_view AdFailureRate = "AdFailureRate";
// The settings panel's further values; every one is read back through GameSettings, which clamps it.
inline constexpr std::string_view ControllerSensitivityY = "ControllerSensitivityY";  ///< float, absent: X's
inline constexpr std::string_view AimSensitivity = "AimSensitivity";  ///< float: share kept while aiming
inline constexpr std::string_view InvertLookY = "InvertLookY";        ///< 1: pushing up looks down
inline constexpr std::string_view FieldOfView = "FieldOfView";        ///< degrees of the world view, 60..100
inline constexpr std::string_view FrameRateCap = "FrameRateCap";      ///< 30, 60, 120 or 0 (unlimited)
inline constexpr std::string_view VSync = "VSync";                    ///< 1: frames wait for the display
inline constexpr std::string_view TouchControlsSize = "TouchControlsSize";        ///< float, 0.7..1.3
inline constexpr std::string_view TouchControlsOpacity = "TouchControlsOpacity";  ///< float, 0.2..1
inline constexpr std::string_view Subtitles = "Subtitles";    ///< 1: voice lines are captioned
inline constexpr std::string_view LargerText = "LargerText";  ///< 1: every label a size larger

// First-run markers, tutorials, consent and advertising bookkeeping
inline constexpr std::string_view v1_0 = "v1.0";
inline constexpr std::string_view once = "once";
inline constexpr std::string_view MMT = "MMT";
inline constexpr std::string_view MMTutorial = "MMTutorial";
inline constexpr std::string_view isTDMT = "isTDMT";
inline constexpr std::string_view isTDMPlayed = "isTDMPlayed";
inline constexpr std::string_view GDPR = "GDPR";  ///< consent: 0 not answered, 10 yes, 1 no
inline constexpr std::string_view totalcoins = "totalcoins";
inline constexpr std::string_view SpawnFCompanion = "SpawnFCompanion";
inline constexpr std::string_view FreeCash = "FreeCash";
inline constexpr std::string_view MissionCompletDouble = "MissionCompletDouble";
inline constexpr std::string_view GiveMCReward = "GiveMCReward";
inline constexpr std::string_view GiveTrail = "GiveTrail";

/// A run-time key: the prefix followed by each number in plain decimal, no separator.
template <class... Numbers>
std::string Key(std::string_view prefix, Numbers... numbers) {
    std::string key(prefix);
    ((key += std::to_string(numbers)), ...);
    return key;
}

}  // namespace keys
