/*
 * Puts two seconds between the animation event and the scene change it triggers.
 */
#include "game/cutscenes/enablesceneobj.h"

#include "game/cutscenes/GameIntroHandlerScript.h"

void enablesceneobj::_Enable() {
    Invoke("startswitch", 2);
}

void enablesceneobj::startswitch() {
    if (GameIntroHandlerScript) GameIntroHandlerScript->TriggerGamePlayScene();
}
