#pragma once
// A drone's shot: one of its clips, each time a little higher or lower and never loud.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class DroneFireSFX : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> audioFireSFX;

    void OnEnable() override;
};
