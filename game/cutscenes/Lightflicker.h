#pragma once
// A lamp on a failing supply: its light's intensity wanders between two levels on a smooth noise,
// each lamp on its own stretch of the noise.
#include "engine/core/Component.h"

class Lightflicker : public engine::Component {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;

    void Start() override;
    void Update() override;

    /// Smooth noise in 0..1 over the plane (gradient noise, Perlin's improved form).
    static float PerlinNoise(float x, float y);

private:
    float randomizer_ = 0;
};
