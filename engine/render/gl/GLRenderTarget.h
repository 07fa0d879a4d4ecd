#pragma once
// The off-screen colour and depth buffers the 3D passes draw into, at the quality level's fraction
// of the window size; scaled up onto the window afterwards.
#include <glm/vec2.hpp>

#include "engine/render/gl/GLObject.h"

namespace engine {

class GLRenderTarget {
public:
    /// Make the target `size` pixels (re-allocating only on change) and draw into it.
    void Bind(glm::ivec2 size);
    /// Stretch the drawn picture over the window's framebuffer of `screen` pixels.
    void BlitToScreen(glm::ivec2 screen) const;
    glm::ivec2 size() const { return size_; }

private:
    void Allocate(glm::ivec2 size);
    GLObject framebuffer_;
    GLObject color_;
    GLObject depth_;
    glm::ivec2 size_{0};
};

}  // namespace engine
