#pragma once
// The mission complete screen: when it opens it reads the mission's kills and headshots, moves the
// episode's mission frontier on when the frontier mission itself was won, and offers next, retry,
// home and store; its animation starts the count-ups and hands out a mission's consumable bonus.
#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/ui/Sprite.h"
#include "game/mission/MissionResultScreen.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class MissionCompleteHandlerScript : public MissionResultScreen {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    engine::Ref<engine::GameObject> btnNext;  ///< extra next-mission control of mission index 49
    ObjectList objToDisableOnStart;           ///< hidden when the screen opens in an episode mission
    std::vector<int> rewardedLevelCount;      ///< missions that give a consumable bonus
    std::vector<int> rewardType;              ///< per entry: 0 grenades, 1 health kits
    engine::Ref<engine::GameObject> RewardedScreen;
    std::vector<engine::Sprite> icons;  ///< 0 grenade, 1 the picture of a mission without a bonus
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> rewardeditemText;
    engine::Ref<engine::Text> haveCoinTM;  ///< the stored coin balance
    engine::Ref<engine::GameObject> btnRewarded, btnNoThanks, btnHolder;
    engine::Ref<engine::GameObject> btnNextLevel;

    void OnEnable() override;
    /// Two grenades or two health kits when this mission is one of rewardedLevelCount.
    void GiveReward();
    /// haveCoinTM shows the stored "haveCoins".
    void SetHaveCoinTM();

    VASK_MESSAGES(engine::Component, engine::Msg("GiveReward", &MissionCompleteHandlerScript::GiveReward),
                  engine::Msg("SetHaveCoinTM", &MissionCompleteHandlerScript::SetHaveCoinTM))

private:
    /// Store the won mission as progress of its episode (or of the typed story list).
    void AdvanceProgress(int mission, int episode);
    /// The level-based mode: the environment's level won counts, the last one offers no next.
    void AdvanceLevelMode(int env);
};
