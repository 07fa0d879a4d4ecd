#pragma once
// The objective's part of the mission HUD: what to do, the clock, the marker over the place, the
// task list (cutting wires, raising the flag, the bomb's clock) and the PLANT control. It joins the
// HUD parts the gameplay UI hides while a panel is open.
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

struct ObjectiveHudParts {
    engine::GameObject* plantButton = nullptr;  ///< hold to plant, shown at the site
    engine::Image* plantFill = nullptr;
    engine::Text* bombTimer = nullptr;  ///< the defuse bomb's clock
};

ObjectiveHudParts BuildObjectiveHud();

}  // namespace content
