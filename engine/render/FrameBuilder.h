#pragma once
// Turns the tracked cameras, renderers, lights, lines and emitters into the frame a back-end draws:
// per camera it culls by layer mask, view and draw distance, groups mesh renderers into instanced
// batches, lays out the marks on surfaces (decals and blob shadows) and expands lines and particles
// into camera-facing quads.
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/QualitySettings.h"

namespace engine {

class Camera;
class MeshRenderer;
class Light;
class LineRenderer;
class ParticleSystem;
class BlobShadow;
class Decals;

struct SceneView {
    std::span<Camera* const> cameras;
    std::span<MeshRenderer* const> meshes;
    std::span<Light* const> lights;
    std::span<LineRenderer* const> lines;
    std::span<ParticleSystem* const> particles;
    std::span<BlobShadow* const> blobShadows;
    const Decals* decals = nullptr;
};

class FrameBuilder {
public:
    static constexpr int kMaxLights = 8;
    static_assert(kMaxLights <= 32, "a batch marks the lights reaching it in 32 bits");

    /// The frame at game time `now` (marks fade and clouds drift by it).
    const FrameData& Build(const SceneView& scene, const QualitySettings& quality,
                           const RenderSettings& settings, glm::ivec2 screen, float now = 0);

private:
    struct DrawItem {
        const MeshRenderer* renderer;
        MeshInstance instance;
        float distance;  ///< from the eye to the centre of its bounds
        glm::vec3 centre;
        float radius;
    };

    void BuildPass(const Camera& camera, const SceneView& scene, const QualitySettings& quality, float aspect,
                   CameraPass& pass);
    void AddDecals(const Camera& camera, const SceneView& scene, const QualitySettings& quality,
                   CameraPass& pass);
    void CollectMeshes(const Camera& camera, std::span<MeshRenderer* const> meshes, float drawDistance,
                       const glm::mat4& viewProjection, const glm::vec3& eye);
    void FillBatches(CameraPass& pass);
    void AddLines(const Camera& camera, std::span<LineRenderer* const> lines, CameraPass& pass);
    void AddParticles(const Camera& camera, std::span<ParticleSystem* const> systems, bool additive,
                      CameraPass& pass);
    void CollectLights(std::span<Light* const> lights, const CameraPass* main);
    /// Each batch of the pass learns which point lights reach it.
    void MarkReachingLights(CameraPass& pass) const;
    void FindSun(std::span<Light* const> lights);
    void PlaceShadow(std::span<Light* const> lights, const CameraPass& main, int mapSize);

    std::vector<DrawItem> items_;
    std::vector<const Camera*> ordered_;
    std::vector<const Light*> chosenLights_;
    FrameData frame_;
};

}  // namespace engine
