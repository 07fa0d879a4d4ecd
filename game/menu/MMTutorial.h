#pragma once
// The first-run tutorial marker: carries the tutorial step across scenes until the tutorial is done
// ("MMTutorial" stored as 1). The first one to wake survives as the instance; later copies destroy
// themselves; once the tutorial is done new markers do nothing at all.
#include <cstdint>

#include "engine/core/Component.h"

class MMTutorial : public engine::Component {
public:
    static MMTutorial* Instance;

    std::int32_t sceneID = 0;  ///< tutorial step

    void Awake() override;
    void OnDestroy() override;

    void ToSetSceneID(std::int32_t toSet) { sceneID = toSet; }
};
