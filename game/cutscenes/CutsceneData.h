#pragma once
// One story cutscene: the authored object switched on while it plays, how long it plays and the
// caption typed over it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct CutsceneData {
    engine::Ref<engine::GameObject> Cutscene;  ///< inactive until played
    float Play_Time = 0;                       ///< seconds of scaled time until it ends by itself
    std::string TextOnScreen;                  ///< typed on the cutscene canvas
};
