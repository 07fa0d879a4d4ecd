#pragma once
// Draws the 2D overlay over the window: one call per run of triangles sharing a texture and clip.
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Overlay2D.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLTextures.h"

namespace engine {

class GLOverlayDrawer {
public:
    GLOverlayDrawer(const GLTextures& textures, std::string& error);
    void Draw(const Overlay2D& overlay, glm::ivec2 screen);

private:
    const GLTextures& textures_;
    GLProgram program_;
    GLObject buffer_;
    GLObject vertexArray_;
};

}  // namespace engine
