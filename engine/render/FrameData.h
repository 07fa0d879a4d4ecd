#pragma once
// What the renderer hands its back-end each frame: one pass per camera in depth order with its
// batched mesh instances, marks on surfaces, camera-facing effect quads (lines and particles) and the
// lights.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {

struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 surface{-1, 1, 0, 0};  ///< x = surface texture layer (-1 none), y = texture scale
};

/// Instances [first, first + count) of a pass drawn with one mesh, texture and shading.
struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    TextureId texture;
    bool lit = true;
    bool transparent = false;
    bool surfaced = false;  ///< its instances take their colour from the surface textures
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    glm::vec3 boundsMin{0}, boundsMax{0};  ///< the box round its instances' bounds
    /// Which of the frame's point lights reach into that box: bit i for `FrameData::lights[i]`
    /// (directional lights reach everything).
    std::uint32_t pointLights = 0;
};

struct EffectVertex {
    glm::vec3 position;
    glm::vec2 uv;  ///< into the soft round particle sprite; lines use its solid centre
    glm::vec4 color;
};

/// What a mark on a surface shows; the order is the decal shader's.
enum class DecalKind {
    BulletHole,  ///< concrete, plaster and anything untagged
    MetalHole,
    WoodHole,
    GlassCrack,
    Scorch,      ///< the black of a blast
    BlobShadow,  ///< the soft shade under a figure
};

struct DecalVertex {
    glm::vec3 position;
    glm::vec2 uv;    ///< across the mark, 0..1
    glm::vec3 look;  ///< opacity, kind, noise offset
};

struct LightData {
    glm::vec4 position;  ///< point: world position, w = 1; directional: direction of travel, w = 0
    glm::vec4 color;     ///< linear rgb × intensity; a = range of a point light
};

struct CameraPass {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 eye{0};
    glm::vec3 forward{0, 0, 1};  ///< world direction the camera looks
    CameraClear clear = CameraClear::Sky;
    glm::vec4 background{0};
    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> batches;     ///< opaque first, then transparent far to near
    std::vector<DecalVertex> decals;    ///< triangles drawn over the opaque surfaces
    std::vector<EffectVertex> effects;  ///< triangles: blended ones, then additive ones
    std::uint32_t additiveFirst = 0;    ///< first vertex of the additive effects

    void Clear();
};

struct FrameStats {
    int passes = 0;
    int batches = 0;
    int meshInstances = 0;
    int lineSegments = 0;
    int particles = 0;
    int decals = 0;
};

struct FrameData {
    std::vector<CameraPass> passes;
    std::vector<LightData> lights;
    RenderSettings settings;
    /// World to the shadow map's clip space, when the first directional light casts shadows.
    std::optional<glm::mat4> shadowViewProjection;
    bool trilinearFiltering = true;  ///< of the surface textures (QualitySettings)
    int shadowMapSize = 0;
    int shadowInterval = 1;  ///< frames between redraws of the shadow map
    bool softShadows = false;
    bool antiAliasing = false;
    bool vertexLighting = false;  ///< lamps and fog at the corners (QualitySettings)
    /// Towards the sun (the first directional light) and its light; black without one.
    glm::vec3 sunDirection{0, 1, 0};
    glm::vec3 sunColor{0};
    float time = 0;  ///< game seconds, for what drifts (clouds)
    FrameStats stats;
};

}  // namespace engine
