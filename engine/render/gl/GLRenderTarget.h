#pragma once
// Where the 3D passes draw: straight into the window at full resolution, otherwise into off-screen
// colour and depth buffers at the quality level's fraction of the window size, which are then
// stretched over the window with a filtered full-screen triangle (software rasterisers run that far
// faster than a framebuffer blit).
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/gl/GLObject.h"
#include "engine/render/gl/GLProgram.h"

namespace engine {

class GLRenderTarget {
public:
    /// On failure to build the stretching program `error` says why.
    explicit GLRenderTarget(std::string& error);

    /// Draw into a picture of `size` pixels for a window of `screen` pixels (re-allocating the
    /// off-screen buffers only when the size changes).
    void Bind(glm::ivec2 size, glm::ivec2 screen);
    /// Stretch the drawn picture over the window; nothing to do when it was drawn there.
    void Present(glm::ivec2 screen);
    glm::ivec2 size() const { return size_; }

private:
    void Allocate(glm::ivec2 size);
    GLProgram stretch_;
    GLObject emptyArray_;
    GLObject framebuffer_;
    GLObject color_;
    GLObject depth_;
    glm::ivec2 size_{0};
    bool direct_ = false;
};

}  // namespace engine
