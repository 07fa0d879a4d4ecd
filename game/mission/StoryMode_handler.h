#pragma once
// Handler of the typed story missions. For now only the mission type chosen in the menus, which
// the data holder resets; the objectives come with the story missions.
#include "engine/core/Component.h"
#include "game/persistence/StoryModeType.h"

namespace storyModeAlt {

class StoryMode_handler : public engine::Component {
public:
    static inline StoryModeType ModeFromMainMenu = StoryModeType::NonStory;
};

}  // namespace storyModeAlt
