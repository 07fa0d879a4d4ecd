#pragma once
// How a mesh renderer's surface looks. Renderers that share a mesh, texture and shading are drawn
// together in one instanced batch, whatever their colours.
#include <glm/vec4.hpp>

#include "engine/render/Draw2D.h"

namespace engine {

struct Material {
    glm::vec4 color{1, 1, 1, 1};  ///< linear RGBA; alpha matters only when transparent
    TextureId texture{};          ///< multiplies the colour; none = plain colour
    bool lit = true;              ///< shaded by the lights, or flat colour
    bool transparent = false;     ///< blended, drawn after opaque surfaces, far to near

    /// Layer of the renderer's surface textures (SurfaceTextures) that multiplies the colour in
    /// place of `texture`, sampled at the mesh's texture coordinates times `textureScale`; -1 = none.
    int textureLayer = -1;
    float textureScale = 1;
};

}  // namespace engine
