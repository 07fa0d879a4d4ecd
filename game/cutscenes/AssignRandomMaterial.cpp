/*
 * Draws one material at random on each enable; without a renderer or any materials the look stays
 * unchanged.
 */
#include "game/cutscenes/AssignRandomMaterial.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

void AssignRandomMaterial::OnEnable() {
    if (!meshRenderer || materials.empty()) return;
    meshRenderer->material =
        materials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(materials.size())))];
}
