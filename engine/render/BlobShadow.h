#pragma once
// A soft dark disc on the ground under its object (a soldier's feet), drawn where the quality level
// casts no sun shadows, so figures still stand on the ground instead of floating over it.
#include "engine/core/Component.h"

namespace engine {

class BlobShadow : public Component {
public:
    float radius = 0.5f;  ///< metres
    float darkness = 1;   ///< 0 invisible … 1 the full shade

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
