#pragma once
// The click of a menu button, when a sound manager is around.
#include "game/audio/SoundManagerScript.h"

inline void PlayButtonSound(int sfxID) {
    if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerBtnSFX(sfxID);
}
