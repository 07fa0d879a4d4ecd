#pragma once
// Where the 3D passes draw: always an off-screen picture (at the quality level's fraction of the
// window size, or multisampled and resolved into it), which is then laid over the window by one
// full-screen triangle: stretched and filtered, or through FXAA (software rasterisers run that far
// faster than a framebuffer blit). The window itself then needs no depth buffer, which at phone
// resolutions is worth more memory than the one extra pass costs.
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/gl/GLObject.h"
#include "engine/render/gl/GLProgram.h"

namespace engine {

/// How edges are smoothed: not at all, by FXAA in the final pass, or by multisampling.
enum class AntiAliasing { None, Fxaa, Msaa };

class GLRenderTarget {
public:
    /// On failure to build the final-pass programs `error` says why.
    explicit GLRenderTarget(std::string& error);

    /// Draw into a picture of `size` pixels, smoothing edges by `smoothing` (re-allocating the off-screen
    /// buffers only when something changes).
    void Bind(glm::ivec2 size, AntiAliasing smoothing);
    /// Lay the drawn picture over the window.
    void Present(glm::ivec2 screen);
    glm::ivec2 size() const { return size_; }

private:
    void Allocate(glm::ivec2 size, int samples);
    void AllocateMultisampled(glm::ivec2 size, int samples);
    GLProgram stretch_;
    GLProgram fxaa_;
    GLObject emptyArray_;
    GLObject framebuffer_;
    GLObject color_;
    GLObject depth_;
    GLObject multisampledFramebuffer_;  // drawn into, then resolved into `framebuffer_`
    GLObject multisampledColor_;
    GLObject multisampledDepth_;
    glm::ivec2 size_{0};
    int samples_ = 0;
    AntiAliasing smoothing_ = AntiAliasing::None;
};

}  // namespace engine
