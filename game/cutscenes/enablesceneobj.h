#pragma once
// Animation event at the end of the intro: two seconds later the intro goes on to the episode.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameIntroHandlerScript;

class enablesceneobj : public engine::Component {
public:
    engine::Ref<::GameIntroHandlerScript> GameIntroHandlerScript;

    void _Enable();
    void startswitch();

    VASK_MESSAGES(engine::Component, engine::Msg("_Enable", &enablesceneobj::_Enable),
                  engine::Msg("startswitch", &enablesceneobj::startswitch))
};
