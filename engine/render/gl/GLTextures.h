#pragma once
// The renderer's textures, named by their GL ids, plus the two built-in ones: plain white (for
// "no texture") and the soft round sprite of particles.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Draw2D.h"
#include "engine/render/gl/GLObject.h"
#include "engine/render/gl/GLSurfaceArray.h"

namespace engine {

class GLTextures {
public:
    GLTextures();

    TextureId Create(int width, int height, const std::uint8_t* rgba, bool smooth);
    void Update(TextureId texture, int width, int height, const std::uint8_t* rgba);
    void Destroy(TextureId texture) { textures_.erase(texture.id); }

    /// Bind `texture` (white when it is 0 or unknown) to texture unit `unit`.
    void Bind(TextureId texture, int unit = 0) const;
    void BindSprite(int unit = 0) const;
    /// The surface texture array of level geometry (one white layer until loaded).
    void LoadSurfaces(const SurfaceTextures& surfaces, int texelLimit) {
        surfaces_.Load(surfaces, texelLimit);
    }
    void BindSurfaces(int unit, bool trilinear) const { surfaces_.Bind(unit, trilinear); }
    /// Begin decoding loaded surface pictures on a worker (else the first bind decodes them).
    void StartSurfaceDecoding() const { surfaces_.StartDecoding(); }

private:
    std::unordered_map<GLuint, GLObject> textures_;
    GLObject white_;
    GLObject sprite_;
    GLSurfaceArray surfaces_;
};

}  // namespace engine
