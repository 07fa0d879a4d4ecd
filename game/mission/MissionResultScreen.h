#pragma once
// What the mission complete and mission failed screens share: the mission's kills and headshots,
// the coins they pay, and the real-time count-ups of the three labels, which the screen's
// animation starts one after the other. The game is frozen while a result screen shows, so every
// count-up waits in real time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}
class MMDataPersistenceHolderScript;

class MissionResultScreen : public engine::Component {
public:
    MissionResultScreen() { live_.Add(this); }
    ~MissionResultScreen() override { live_.Remove(this); }
    /// Every result screen that exists, shown or not (a scene has two), so watchers need no search.
    static const std::vector<MissionResultScreen*>& All() { return live_.items(); }

    engine::Ref<engine::Text> headshotTM, totalKillTM, achievedCoinsTM;  ///< count on from what they show
    int killMultiplier = 400;                                            ///< coins per kill
    int headshotMultiplier = 600;                                        ///< coins per headshot
    int RewardedAmount = 0;                                              ///< coins earned by this mission
    int tKIlls = 0, tHeadshot = 0;

    /// Count the kill label up by the mission's kills, one per tick.
    void AddKills();
    /// Count the headshot label up by the mission's headshots, one per tick.
    void AddHeadshot();
    /// Pay RewardedAmount into "haveCoins" at once, then count the coin label up in ten ticks.
    void AddReward();
    /// Pay a bonus on top (the triple-coin video's) into "haveCoins" at once and count the coin label
    /// on by it; it counts among the coins this screen paid.
    void AddBonus(int amount);
    /// The coin count-up has ended.
    bool paidOut() const { return paidOut_; }
    /// Coins this screen has paid into the store, bonus included (they go in at once as the count-up
    /// starts).
    int paidCoins() const { return paidCoins_; }

protected:
    /// Take the data holder and the mission controller's kills and headshots, and work out the pay.
    void ReadMission();

    engine::Ref<MMDataPersistenceHolderScript> mmData;

private:
    engine::Routine AddTotalCount(engine::Ref<engine::Text> label, int amount, int multiplier);
    engine::Routine AddTotalCoins(int amount);

    static inline engine::LiveList<MissionResultScreen> live_;
    bool paidOut_ = false;
    int paidCoins_ = 0;
};
