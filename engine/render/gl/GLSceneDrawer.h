#pragma once
// Draws a frame's camera passes: sky or clear, opaque instanced batches, the marks on them
// (decals, blob shadows), transparent batches far to near, then the blended and additive effect
// quads; before them the sun's shadow map when asked for.
#include <array>
#include <cstdint>
#include <string>

#include "engine/render/FrameData.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLMeshPrograms.h"
#include "engine/render/gl/GLNoiseTexture.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLRenderTarget.h"
#include "engine/render/gl/GLTextures.h"

namespace engine {

class GLSceneDrawer {
public:
    /// Compile the programs; `error` is set when one fails.
    GLSceneDrawer(const GLTextures& textures, std::string& error);

    /// Draw the frame into a picture of `size` pixels, with edges smoothed by `smoothing` when the
    /// frame asks for it.
    void Draw(const FrameData& frame, GLRenderTarget& target, glm::ivec2 size, AntiAliasing smoothing);

private:
    void PrepareShadowMap(int size);
    void DrawShadowMap(const FrameData& frame);
    void DrawPass(const CameraPass& pass, const FrameData& frame);
    void ClearFor(const CameraPass& pass, const FrameData& frame);
    void DrawSky(const CameraPass& pass, const FrameData& frame);
    /// The frame's lights in the order and arrays the mesh programs take them.
    void GatherLights(const FrameData& frame);
    void BindMeshTextures(const FrameData& frame);
    /// Every uniform of a mesh program for this pass: view, fog, shadow, ambient, lights.
    void SetMeshUniforms(GLProgram& program, const CameraPass& pass, const FrameData& frame);
    /// Switch to the variant the batch needs; false if it cannot be drawn.
    bool UseMeshProgram(const MeshBatch& batch, const CameraPass& pass, const FrameData& frame);
    /// Batches [first, last) of the pass; with no frame, depth only into the shadow map.
    void DrawBatches(const CameraPass& pass, const FrameData* frame, std::size_t first, std::size_t last);
    void DrawDecals(const CameraPass& pass, const FrameData& frame);
    void DrawEffects(const CameraPass& pass, const FrameData& frame);
    void SetFog(GLProgram& program, const CameraPass& pass, const FrameData& frame);

    const GLTextures& textures_;
    GLMeshPrograms meshPrograms_;
    GLProgram depth_;
    GLProgram effect_;
    GLProgram sky_;
    GLProgram decal_;
    GLMeshCache meshes_;
    GLNoiseTexture noise_;
    GLObject instances_;
    GLObject effectBuffer_;
    GLObject effectArray_;
    GLObject decalBuffer_;
    GLObject decalArray_;
    GLObject emptyArray_;
    GLObject shadowMap_;
    GLObject shadowFramebuffer_;
    int shadowMapSize_ = 0;
    glm::mat4 shadowMatrix_{1};  // world to the shadow map as it was last drawn
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t passesDrawn_ = 0;
    std::array<std::uint64_t, MeshShading::kVariants>
        preparedPass_{};                                         // the pass each variant was set up for
    MeshShading::Shadows shadows_ = MeshShading::Shadows::None;  // this frame's
    struct {
        std::array<glm::vec4, 8> positions{}, colors{};
        int directional = 0, count = 0;
    } lights_;
};

}  // namespace engine
