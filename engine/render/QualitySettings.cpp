#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

QualitySettings QualitySettings::ForLevel(int level) {
    switch (std::clamp(level, kLow, kHigh)) {
        case kLow:
            return {.resolutionScale = 0.6f,
                    .particleBudget = 0.35f,
                    .drawDistance = 80,
                    .shadows = false,
                    .trilinearFiltering = false};
        case kMedium:
            return {.resolutionScale = 0.8f, .particleBudget = 0.65f, .drawDistance = 150, .shadows = false};
        default:
            return {.resolutionScale = 1, .particleBudget = 1, .drawDistance = 300, .shadows = true};
    }
}

}  // namespace engine
