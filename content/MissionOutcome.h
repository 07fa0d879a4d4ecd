#pragma once
// Watches a story mission for its end: won once the kill target is reached, lost once the player
// has fallen. A headless run stops a little after the result screen has paid the mission out, so
// the summary line carries the outcome and the store holds the coins.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MissionOutcome : public engine::Component {
public:
    enum class Result { Running, Won, Lost };

    static constexpr int kCoinsPerKill = 400;
    static constexpr int kCoinsPerHeadshot = 600;
    float quitDelay = 0.5f;  ///< real seconds from the payout to the end of a headless run

    Result result() const { return result_; }
    /// "result=… kills=… headshots=… coins=…" of the mission that runs; empty outside a mission.
    static std::string Summary();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Result Judge() const;
    static bool PaidOut();

    static MissionOutcome* current_;
    engine::Ref<engine::GameObject> player_;
    Result result_ = Result::Running;
    float paidAt_ = -1;  ///< real time of the payout; negative until then
};
