/*
 * Enabling the screen settles the won mission. ReadMission comes first because it fetches the data
 * holder, whose mode decides which progress is stored: a story frontier or a level of the
 * level-based mode. Either path may hide the next-level button when nothing follows. Music, ads
 * and the analytics report come after the progress has been stored. The consumable bonus and the
 * coin label wait for their own messages.
 */
#include "game/mission/MissionCompleteHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/LevelPlacemenetManager.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/services/MissionAnalytics.h"
#include "game/services/VaskAdsManager.h"
#include "game/story/EpisodeMissionRecord.h"
#include "game/story/SoloProgress.h"

namespace {

constexpr int kStoryMode = 0;
constexpr int kLastEpisodeMission = 49;                   ///< shows the extra next-mission control
constexpr int kFrontierEnd = 50;                          ///< the frontier never passes this
constexpr int kEpisodeLimit = 50, kTypedStoryLimit = 24;  ///< beyond these there is no next mission
constexpr int kBonusAmount = 2;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void MissionCompleteHandlerScript::OnEnable() {
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerImmortalSFX(1);
    ReadMission();
    const MMDataPersistenceHolderScript* holder = mmData.get();
    // Without a data holder the mission counts as 0 and neither progress branch runs.
    const int mission = holder ? holder->selectedMission : 0;
    if (holder && holder->selectedMode == kStoryMode) {
        AdvanceProgress(mission, holder->selectedEpisode);
        for (const auto& object : objToDisableOnStart) SetActive(object, false);
    }
    if (holder && holder->selectedMode == SoloProgress::kLevelMode) AdvanceLevelMode(holder->selectedEpisode);
    if (mission == kLastEpisodeMission) SetActive(btnNext, true);
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerMusic(2);
    if (VaskAdsManager* ads = VaskAdsManager::instance) {
        ads->ShowInterstitial(PelCBLocation::OnSuccess);
        ads->ShowRectBanner();
    }
    MissionAnalytics::Report(VaskAnalyticsEvent::LevelComplete, "Completed");
}

// The mode picked in the main menu decides which list advances. Each episode has its own stored
// frontier, its number appended to the key prefix, while all typed story missions share a single
// key.
void MissionCompleteHandlerScript::AdvanceProgress(int mission, int episode) {
    const bool episodeMission = storyModeAlt::StoryMode_handler::ModeFromMainMenu == StoryModeType::NonStory;
    if (episodeMission) playerprefz::setUnlockNextLevel();
    const std::string key =
        episodeMission ? std::string(keys::Episode_) + std::to_string(episode) : std::string(keys::storymode);
    const int limit = episodeMission ? kEpisodeLimit : kTypedStoryLimit;
    const int frontier = engine::PlayerPrefs::GetInt(key);
    // Replaying an earlier mission leaves the frontier where it is; an episode's frontier ends with
    // its list of missions.
    const int end = episodeMission ? kMissionsPerEpisode : kFrontierEnd;
    // With the frontier at 7, winning mission 7 stores 8 and winning mission 3 changes nothing.
    // The equality also makes a second run for the same win harmless, as the frontier has already
    // moved on. In the typed list, winning 49 can store 50, but winning 50 stores nothing more.
    if (mission == frontier && mission < end) engine::PlayerPrefs::SetInt(key, frontier + 1);
    // The limit itself still offers a next mission: in the typed list 24 keeps the button and 25
    // hides it.
    if (mission > limit) SetActive(btnNextLevel, false);
}

// Works from the level manager's index rather than the holder's mission number, because the
// manager has already brought that index into the range of the scene's levels. With 5 levels,
// index 4 is the last, as 4 + 1 reaches the count.
void MissionCompleteHandlerScript::AdvanceLevelMode(int env) {
    const LevelPlacemenetManager* levels = LevelPlacemenetManager::Instance;
    if (!levels) return;
    const int count = static_cast<int>(levels->levels.size());
    SoloProgress::LevelWon(env, levels->SelectedLevelID, count);
    // After the environment's last level there is no next one to offer.
    if (levels->SelectedLevelID + 1 >= count) SetActive(btnNextLevel, false);
}

void MissionCompleteHandlerScript::GiveReward() {
    const int mission = mmData ? mmData->selectedMission : 0;
    // The two lists are read in parallel and the shorter one ends the loop. The first matching
    // entry pays and returns, so a mission listed twice gets one bonus.
    for (std::size_t i = 0; i < rewardedLevelCount.size() && i < rewardType.size(); ++i) {
        if (rewardedLevelCount[i] != mission) continue;
        // Any type other than 0 is paid as health kits.
        const bool grenades = rewardType[i] == 0;
        const std::string_view key = grenades ? keys::haveGrenades : keys::haveHealthKit;
        playerprefz::AddToInt(key, kBonusAmount);
        // The amounts in these texts are fixed, so they have to change together with kBonusAmount.
        if (rewardeditemText) rewardeditemText->text = grenades ? "2 Grenades." : "2 Health Kits.";
        if (grenades && iconImage && !icons.empty()) iconImage->sprite = icons[0];
        SetActive(RewardedScreen, true);
        return;
    }
    // Reached only when no entry matched the mission.
    if (iconImage && icons.size() > 1) iconImage->sprite = icons[1];
}

// Writes the balance as stored at this moment; the label does not follow later payments until this
// is called again.
void MissionCompleteHandlerScript::SetHaveCoinTM() {
    if (haveCoinTM) haveCoinTM->text = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins));
}
