#pragma once
// Leaves a mark where its object first appears: on the surface its up axis points out of, stuck to
// its parent (the object that was hit). Put on an impact effect, so each hit leaves a hole.
#include "engine/core/Component.h"
#include "engine/render/FrameData.h"

namespace engine {

class DecalStamp : public Component {
public:
    DecalKind kind = DecalKind::BulletHole;
    float size = 0.12f;  ///< metres across

    DecalStamp() = default;
    DecalStamp(DecalKind kind, float size) : kind(kind), size(size) {}

    void Start() override;
};

}  // namespace engine
