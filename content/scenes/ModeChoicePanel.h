#pragma once
// The panel PLAY opens: a card per way to play (the story episodes, the fifty-mission campaign, the
// level-based solo play, team deathmatch), the first two with their progress.
#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

struct ModeChoiceActions {
    std::function<void()> story, campaign, teamDeathmatch, back;
    std::function<void()> solo;
};

engine::GameObject& AddModeChoicePanel(engine::RectTransform& parent, const ModeChoiceActions& actions);

}  // namespace content
