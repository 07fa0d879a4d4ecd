#pragma once
// The time-scale manager of a mission scene: a scene never starts slowed down or frozen, and while
// the recovery flag is on the time scale climbs back to normal speed over `slowDownLength` seconds
// of real time. Slow motion itself is asked for at the last kill and at victory, but the game keeps
// its normal speed then. The first one to wake is the published instance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class GP_UIManagerScript;

class SlomoTimeManagerScript : public engine::Component {
public:
    static SlomoTimeManagerScript* Instance;
    /// Recovery ramp on; shared by every manager and kept across scene loads.
    static bool isTime;

    engine::Ref<GP_UIManagerScript> UIM;     ///< its pause stops the ramp; the scene's when unset
    engine::Ref<engine::GameObject> player;  ///< the ramp runs only while the player is active
    float slowDownLength = 2;                ///< real seconds for the ramp from 0 to 1

    /// The slow-motion hook of the last kill, the victory and the bomb blast: no change of speed.
    void DoSlowMotion() {}
    /// Freeze the game and stop the recovery.
    void StopTime();
    /// Full speed and the recovery on.
    void StartTime();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool MayRecover() const;
};
