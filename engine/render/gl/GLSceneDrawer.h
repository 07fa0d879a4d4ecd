#pragma once
// Draws a frame's camera passes: sky or clear, opaque instanced batches, transparent ones far to
// near, then the blended and additive effect quads; before them the shadow map when asked for.
#include <string>

#include "engine/render/FrameData.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLRenderTarget.h"
#include "engine/render/gl/GLTextures.h"

namespace engine {

class GLSceneDrawer {
public:
    /// Compile the programs; `error` is set when one fails.
    GLSceneDrawer(const GLTextures& textures, std::string& error);

    /// Draw the frame into a picture of `size` pixels for a window of `screen` pixels.
    void Draw(const FrameData& frame, GLRenderTarget& target, glm::ivec2 size, glm::ivec2 screen);

private:
    void DrawShadowMap(const FrameData& frame);
    void DrawPass(const CameraPass& pass, const FrameData& frame);
    void ClearFor(const CameraPass& pass, const FrameData& frame);
    void DrawSky(const CameraPass& pass, const RenderSettings& settings);
    void PrepareMeshProgram(const CameraPass& pass, const FrameData& frame);
    /// The mesh program's uniforms that hold for every pass of the frame: shadow, ambient, lights.
    void SetFrameUniforms(const FrameData& frame);
    void DrawBatches(const CameraPass& pass, GLProgram* program);
    void DrawEffects(const CameraPass& pass, const FrameData& frame);
    void SetFog(GLProgram& program, const CameraPass& pass, const RenderSettings& settings);

    const GLTextures& textures_;
    GLProgram mesh_;
    GLProgram depth_;
    GLProgram effect_;
    GLProgram sky_;
    GLMeshCache meshes_;
    GLObject instances_;
    GLObject effectBuffer_;
    GLObject effectArray_;
    GLObject emptyArray_;
    GLObject shadowMap_;
    GLObject shadowFramebuffer_;
};

}  // namespace engine
