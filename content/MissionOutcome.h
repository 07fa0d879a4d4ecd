#pragma once
// Watches a story mission for its end: won once the kill target is reached, lost once the player
// has fallen. A headless run stops a little after the outcome, so the summary line carries it.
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
    float quitDelay = 3;  ///< seconds from the outcome to the end of a headless run

    Result result() const { return result_; }
    /// "result=… kills=… headshots=… coins=…" of the mission that runs; empty outside a mission.
    static std::string Summary();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Result Judge() const;

    static MissionOutcome* current_;
    engine::Ref<engine::GameObject> player_;
    Result result_ = Result::Running;
    float endedAt_ = 0;
};
