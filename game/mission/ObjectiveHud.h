#pragma once
// The objective on the HUD: what to do now, the objective's clock, and a marker over the place in
// the world (held at the screen's edge when the place is behind the player or off to a side), with
// the distance to it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ObjectiveHud : public engine::Component {
public:
    engine::Ref<engine::Text> objectiveTM;           ///< what to do
    engine::Ref<engine::GameObject> objectivePanel;  ///< its card, hidden once nothing is left to do
    engine::Ref<engine::Text> timerTM;               ///< "mm:ss" left
    engine::Ref<engine::GameObject> timerPanel;      ///< the clock's card, hidden without a clock
    engine::Ref<engine::RectTransform> marker;       ///< the marker, on a layer that covers the screen
    engine::Ref<engine::Text> distanceTM;            ///< metres to the place, under the marker

    void LateUpdate() override;

private:
    void ShowClock();
    void PlaceMarker();
};
