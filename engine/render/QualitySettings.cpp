/*
 * Turns a quality level number into a full set of rendering options. Fields that a level leaves
 * out take the defaults of QualitySettings, so changing a default also changes those levels.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

QualitySettings QualitySettings::ForLevel(int level) {
    switch (std::clamp(level, kLow, kHigh)) {
        case kLow:
            // With shadows off no shadow map is needed, hence size 0, and blob shadows take over.
            return {.resolutionScale = 0.6f,
                    .particleBudget = 0.35f,
                    .drawDistance = 80,
                    .shadows = false,
                    .trilinearFiltering = false,
                    .shadowMapSize = 0,
                    .softShadows = false,
                    .antiAliasing = false,
                    .blobShadows = true,
                    .surfaceTexels = 128,
                    .vertexLighting = true};
        case kMedium:
            // Redrawing the shadow map every second frame halves how often that pass runs.
            // Trilinear filtering, full-size textures and per-pixel lighting come from the
            // defaults.
            return {.resolutionScale = 1,
                    .particleBudget = 0.65f,
                    .drawDistance = 150,
                    .shadows = true,
                    .shadowMapSize = 1024,
                    .softShadows = false,
                    .shadowInterval = 2,
                    .antiAliasing = true,
                    .blobShadows = false};
        // After the clamp only kHigh gets here, so a level of 7 ends up here while -1 becomes
        // kLow.
        default:
            return {.resolutionScale = 1,
                    .particleBudget = 1,
                    .drawDistance = 300,
                    .shadows = true,
                    .shadowMapSize = 1024,
                    .softShadows = true,
                    .antiAliasing = true,
                    .blobShadows = false};
    }
}

}  // namespace engine
