#pragma once
// The three graphics quality levels the settings screens switch between.

namespace engine {

struct QualitySettings {
    float resolutionScale = 1;  ///< 3D is drawn at this fraction of the window, then scaled up
    float particleBudget = 1;   ///< fraction of each emitter's particle limit
    float drawDistance = 300;   ///< metres; renderers farther away are not drawn
    bool shadows = true;        ///< the first directional light casts shadows
    /// Surface textures blend between their mipmaps, else take the nearest one (half the work).
    bool trilinearFiltering = true;

    static constexpr int kLow = 0, kMedium = 1, kHigh = 2;
    /// The settings of level 0 (LOW), 1 (MEDIUM) or 2 (HIGH); other values are clamped.
    static QualitySettings ForLevel(int level);
};

}  // namespace engine
