#pragma once
// A part of a soldier's body that bullets can hit: the head (tagged "Headshot") or the body
// ("HitBox"). It sits on a collider on the hit-box layer of the soldier's side and knows the
// health record it belongs to.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class HealthScript;

/// Layer of the enemies' hit boxes, and of the player's companions' and teammates'.
inline constexpr int kEnemyHitLayer = 14;
inline constexpr int kCompanionHitLayer = 24;

/// The hit-box layer of a team (team B are the enemies).
int HitLayerOfTeam(int team);

class HitBox : public Component {
public:
    Ref<HealthScript> owner;  ///< found among the parents when not set
    bool isHead = false;

    /// Make `part` (which carries a collider) a hit box of `owner`: tag, layer and component.
    static HitBox& Attach(GameObject& part, HealthScript& owner, bool head, int layer);

    /// A bullet of `shooterID` struck here: the owner records who and whether it was the head.
    void RecordHit(int shooterID);

    void Awake() override;
};

}  // namespace engine
