#pragma once
// The surface textures as one GL_TEXTURE_2D_ARRAY with mipmaps, repeating, so every textured
// surface shares one binding and instanced batches stay whole. Until a catalogue is loaded it holds
// one white layer.
//
// The pictures are decoded on a worker thread, so the first screens (which show no level) do not
// wait for them; they go to the GPU when first bound.
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SurfaceTextures.h"
#include "engine/render/gl/GLObject.h"

namespace engine {

class GLSurfaceArray {
public:
    GLSurfaceArray();

    /// Load every layer of `surfaces`, halved until it fits `texelLimit` on a side (0: as painted);
    /// a layer whose picture cannot be read stays white. Decoding waits for StartDecoding, so it
    /// does not slow the first frames; a decode still running for an earlier call is dropped.
    void Load(const SurfaceTextures& surfaces, int texelLimit);
    /// Begin decoding what Load asked for on a worker, when that has not begun yet.
    void StartDecoding() const;
    /// Bind to `unit`, sampled trilinearly, or from the nearest mipmap (half the work for a
    /// software rasteriser, at the price of a visible step between mipmaps). The first bind after
    /// Load waits for the decode and uploads it.
    void Bind(int unit, bool trilinear) const;

private:
    /// Every layer at the size it is uploaded with its mipmaps, 16 bits a texel, and the lines of
    /// what failed.
    struct Texels {
        int size = 1;
        std::vector<std::vector<std::vector<std::uint16_t>>> layers;  ///< by layer, then mipmap level
        std::vector<std::string> errors;
    };
    /// The texels Load uploads, decoded on the calling thread (the worker).
    static Texels Decode(const SurfaceTextures& surfaces, int texelLimit);
    void Upload(const Texels& texels) const;

    struct Request {
        SurfaceTextures surfaces;
        int texelLimit = 0;
    };
    mutable GLObject texture_;
    mutable std::optional<Request> request_;  ///< loaded, not decoding yet
    mutable std::future<Texels> decoding_;    ///< valid until the upload; waited for when dropped
    mutable bool trilinear_ = true;           ///< the filter the texture is set to
};

}  // namespace engine
