#pragma once
// Watches a story mission for its end: won once the kill target is reached, lost once the player
// has fallen. A headless run started on one mission stops a little after the result screen has paid
// it out, so the summary line carries the outcome and the store holds the coins; a run that goes
// through the menus plays on, and its summary adds up every mission played.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MissionOutcome : public engine::Component {
public:
    enum class Result { Running, Won, Lost };

    float quitDelay = 0.5f;  ///< real seconds from the payout to the end of a headless run

    Result result() const { return result_; }
    /// A new run: nothing played yet; `endsWithMission` quits a headless run after one payout.
    static void BeginRun(bool endsWithMission);
    /// "missions=… result=… kills=… headshots=… coins=… grenades=… kits=… objective=…" of the run so
    /// far (objective: the type of the mission playing, or of the last one; result:
    /// the mission that runs, or "running" between missions; coins: what the result screens paid
    /// into the store, so kills of a mission cut off before its payout count none); empty while no
    /// mission has been played.
    static std::string Summary();
    /// Levels of the level-based mode played in the run, the one playing included.
    static int SoloLevels();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The missions of this run that have ended (their scenes unloaded).
    struct RunTally {
        int missions = 0, kills = 0, headshots = 0, coins = 0, grenades = 0, kits = 0;
        int soloLevels = 0;  ///< of the missions, those of the level-based mode
        bool endsWithMission = false;
        std::string objective{};  ///< type of the mission playing or played last
    };

    Result Judge() const;
    void TakeCounts();
    static bool PaidOut();
    /// Coins the mission's result screens have paid into the store so far.
    static int PaidCoins();

    static MissionOutcome* current_;
    static RunTally run_;
    int kills_ = 0, headshots_ = 0;  ///< the mission's counts as of the last frame
    int grenades_ = 0, kits_ = 0;    ///< grenades thrown and health kits used in the mission
    int coins_ = 0;                  ///< paid into the store for this mission
    engine::Ref<engine::GameObject> player_;
    Result result_ = Result::Running;
    bool soloLevel_ = false;  ///< a level of the level-based mode
    float paidAt_ = -1;  ///< real time of the payout; negative until then
};
