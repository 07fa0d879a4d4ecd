#pragma once
// Draws a frame's camera passes: sky or clear, opaque instanced batches, the marks on them
// (decals, blob shadows), transparent batches far to near, then the blended and additive effect
// quads; before them the sun's shadow map when asked for.
#include <array>
#include <cstdint>
#include <optional>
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
    /// Make the buffers. The programs and the noise picture are made a step at a time by
    /// PrepareNextStep, or all that are left by the first Draw.
    explicit GLSceneDrawer(const GLTextures& textures);

    /// Compile one program not compiled yet (a failure is logged), or make the noise picture;
    /// false when nothing was left to do. `perCorner`: the quality works lamps and fog out at the
    /// vertices (QualitySettings::vertexLighting).
    bool PrepareNextStep(bool perCorner);

    /// Draw the frame into a picture of `size` pixels, with edges smoothed by `smoothing` when the
    /// frame asks for it.
    void Draw(const FrameData& frame, GLRenderTarget& target, glm::ivec2 size, AntiAliasing smoothing);

private:
    void PrepareRemainingSteps(bool perCorner);
    void PrepareShadowMap(int size);
    void DrawShadowMap(const FrameData& frame);
    void DrawPass(const CameraPass& pass, const FrameData& frame);
    void ClearFor(const CameraPass& pass);
    void DrawSky(const CameraPass& pass, const FrameData& frame);
    /// The frame's directional lights and the point lights in `pointLights` (a batch's mask), in
    /// the order and arrays the mesh programs take them.
    void SetLights(GLProgram& program, const FrameData& frame, std::uint32_t pointLights);
    void BindMeshTextures(const FrameData& frame);
    /// The uniforms of a mesh program that hold for the whole pass: view, fog, shadow, ambient.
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
    struct Prepared {  // what a mesh program variant was last set up for
        std::uint64_t pass = 0;
        std::optional<std::uint32_t> lights;
    };
    std::array<Prepared, MeshShading::kVariants> prepared_{};
    MeshShading::Shadows shadows_ = MeshShading::Shadows::None;  // this frame's
    int directionalLights_ = 0;                                  // this frame's
    std::size_t stepsDone_ = 0;                                  ///< of the programs, then the noise picture
};

}  // namespace engine
