/*
 * Places one decal at the object's position on Start, anchored to the parent or, without one, left
 * in world space.
 */
#include "engine/render/DecalStamp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Decals.h"

namespace engine {

void DecalStamp::Start() {
    Transform* parent = transform().parent();
    Decals::Add(kind, transform().position(), transform().up(), size,
                parent ? &parent->gameObject() : nullptr);
}

}  // namespace engine
