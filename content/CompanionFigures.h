#pragma once
// The squad companions as figures for the menu's stage: the soldiers' low-poly body (legs that
// stride as the figure is moved, arms holding a carbine) in each companion's colours, build and
// headgear, with no brain, hit boxes or physics.
#include "game/menu/CompanionDataLoader.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

/// The companions of assets/data/companions.json; a bad file stops the game with its one line.
const std::vector<CompanionInfo>& Companions();

engine::GameObject& BuildCompanionFigure(engine::Transform& parent, const CompanionInfo& companion);

}  // namespace content
