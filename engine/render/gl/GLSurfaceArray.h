#pragma once
// The surface textures as one GL_TEXTURE_2D_ARRAY with mipmaps, repeating, so every textured
// surface shares one binding and instanced batches stay whole. Until a catalogue is loaded it holds
// one white layer.
#include "engine/render/SurfaceTextures.h"
#include "engine/render/gl/GLObject.h"

namespace engine {

class GLSurfaceArray {
public:
    GLSurfaceArray();

    /// Upload every layer of `surfaces`, halved until it fits `texelLimit` on a side (0: as
    /// painted); a layer whose picture cannot be read stays white.
    void Load(const SurfaceTextures& surfaces, int texelLimit);
    /// Bind to `unit`, sampled trilinearly, or from the nearest mipmap (half the work for a
    /// software rasteriser, at the price of a visible step between mipmaps).
    void Bind(int unit, bool trilinear) const;

private:
    GLObject texture_;
    mutable bool trilinear_ = true;  ///< the filter the texture is set to
};

}  // namespace engine
