#pragma once
// What the player's health looks and sounds like: the health bars and number go from green through
// yellow to red as health falls, and under a quarter of it the screen's edges glow red in time with
// a heartbeat loop until the health is back up (or the player has fallen).
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine
class playercontroller;

class LowHealthWarning : public engine::Component {
public:
    engine::Ref<playercontroller> player;        ///< whose health; its bars and number are tinted
    engine::Ref<engine::Image> vignette;         ///< red screen edges, over the whole screen
    engine::Ref<engine::AudioSource> heartbeat;  ///< carries the heartbeat loop
    float threshold = 0.25f;                     ///< share of full health below which it warns
    glm::vec4 healthy{0.36f, 0.86f, 0.42f, 1}, hurt{1.0f, 0.80f, 0.22f, 1}, critical{0.92f, 0.26f, 0.26f, 1};
    float beatsPerSecond = 1.25f;  ///< the loop's 75 beats a minute

    /// Bar colour at `share` of full health: green at full, yellow at half, red from a quarter down.
    glm::vec4 HealthColor(float share) const;
    /// The warning is on.
    bool warning() const { return warning_; }

    void Update() override;
    void OnDisable() override;

private:
    void Tint(float share);
    void Warn(bool on);

    bool warning_ = false;
    float glow_ = 0;  ///< vignette strength, eased in and out
};
