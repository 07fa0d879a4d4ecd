#pragma once
// Where the carried bomb is planted. The planting spot is a hold-to-pick-up item: once the player
// has held its PLANT control through, the bomb goes down (the mission-type handler's planting) and
// the planted bomb shows in the spot's place, with its own marker.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class PlayerPickUpItemScript;

class BombSiteScript : public engine::Component {
public:
    engine::Ref<PlayerPickUpItemScript> spot;     ///< the planting spot and its hold control
    engine::Ref<engine::GameObject> plantedBomb;  ///< the bomb as it lies planted

    void Update() override;
    bool planted() const { return planted_; }

private:
    void Plant();
    bool planted_ = false;
};
