/*
 * Turns the scene's cameras, meshes, effects and lights into the FrameData to be drawn. Build
 * sorts the cameras, fills one CameraPass for each through BuildPass, then chooses lights against
 * the first pass, marks which of them reach each batch and last places the shadow map. The order
 * matters: choosing lights needs the first pass's matrices, and MarkReachingLights needs both the
 * batches and the chosen lights. frame_ and the scratch lists are reused from one Build to the
 * next, so the returned reference shows the latest frame only.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <iterator>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Decals.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

constexpr float kShadowHalfSize = 30;  // metres around the focus point covered by the shadow map
constexpr float kShadowDepth = 120;

/// The six planes (xyz normal, w offset) of a view-projection's frustum, normals inward.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // GLM stores columns, so after transposing, t[i] is row i of m. A point is inside when x, y
    // and z each lie between -w and w, which makes each plane row 3 plus or minus another row.
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                    t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Dividing by the normal's length makes the plane equation yield real distances, which
    // SphereVisible compares with a radius.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// A sphere is rejected only when it lies wholly behind one plane. One near a corner of the frustum
// may therefore pass while being outside, which costs a draw but loses nothing visible.
bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), centre) + p.w >= -radius; });
}

// Takes the longest basis column, so a bounding sphere still covers a mesh stretched unevenly
// along its axes: scale (1, 3, 1) triples the radius.
float MaxScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

/// Two triangles of a camera-facing quad around `centre`.
void PushQuad(std::vector<EffectVertex>& out, const glm::vec3& centre, const glm::vec3& right,
              const glm::vec3& up, const glm::vec4& color) {
    const EffectVertex a{centre - right - up, {0, 0}, color}, b{centre + right - up, {1, 0}, color};
    const EffectVertex c{centre + right + up, {1, 1}, color}, d{centre - right + up, {0, 1}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

bool Surfaced(const MeshRenderer& r) {
    return r.material.textureLayer >= 0;
}

// Renderers with equal keys end up side by side after sorting, which lets FillBatches merge them.
// The texture layer itself is not part of the key, because it travels with each instance.
auto BatchKey(const MeshRenderer& r) {
    return std::make_tuple(r.mesh.get(), r.material.texture.id, r.material.lit, Surfaced(r));
}

}  // namespace

void CameraPass::Clear() {
    instances.clear();
    batches.clear();
    decals.clear();
    effects.clear();
    additiveFirst = 0;
}

const FrameData& FrameBuilder::Build(const SceneView& scene, const QualitySettings& quality,
                                     const RenderSettings& settings, glm::ivec2 screen, float now) {
    ordered_.assign(scene.cameras.begin(), scene.cameras.end());
    // Stable, so cameras of equal depth keep the order in which the scene lists them.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    frame_.passes.resize(ordered_.size());
    frame_.settings = settings;
    frame_.trilinearFiltering = quality.trilinearFiltering;
    frame_.stats = {};
    // Set before the passes are built, since AddDecals reads frame_.time.
    frame_.time = now;
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / screen.y : 1.0f;
    for (std::size_t i = 0; i < ordered_.size(); ++i)
        BuildPass(*ordered_[i], scene, quality, aspect, frame_.passes[i]);
    CollectLights(scene.lights, frame_.passes.empty() ? nullptr : &frame_.passes.front());
    for (CameraPass& pass : frame_.passes) MarkReachingLights(pass);
    FindSun(scene.lights);
    // Stays empty unless PlaceShadow fills it, so last frame's shadow does not linger when shadows
    // are off or there is no directional light.
    frame_.shadowViewProjection.reset();
    if (quality.shadows && !frame_.passes.empty())
        PlaceShadow(scene.lights, frame_.passes.front(), quality.shadowMapSize);
    frame_.shadowMapSize = quality.shadowMapSize;
    frame_.softShadows = quality.softShadows;
    frame_.shadowInterval = std::max(quality.shadowInterval, 1);
    frame_.antiAliasing = quality.antiAliasing;
    frame_.vertexLighting = quality.vertexLighting;
    frame_.stats.passes = static_cast<int>(frame_.passes.size());
    return frame_;
}

void FrameBuilder::BuildPass(const Camera& camera, const SceneView& scene, const QualitySettings& quality,
                             float aspect, CameraPass& pass) {
    pass.Clear();
    pass.view = camera.ViewMatrix();
    pass.projection = camera.ProjectionMatrix(aspect);
    pass.eye = camera.transform().position();
    pass.forward = camera.transform().forward();
    pass.clear = camera.clearFlags;
    pass.background = camera.backgroundColor;
    CollectMeshes(camera, scene.meshes, quality.drawDistance, pass.projection * pass.view, pass.eye);
    FillBatches(pass);
    AddDecals(camera, scene, quality, pass);
    AddLines(camera, scene.lines, pass);
    AddParticles(camera, scene.particles, false, pass);
    // Both kinds of particle share one vertex list, and the additive ones start at this index.
    // Lines belong to the part before it.
    pass.additiveFirst = static_cast<std::uint32_t>(pass.effects.size());
    AddParticles(camera, scene.particles, true, pass);
    frame_.stats.batches += static_cast<int>(pass.batches.size());
    frame_.stats.meshInstances += static_cast<int>(pass.instances.size());
}

void FrameBuilder::CollectMeshes(const Camera& camera, std::span<MeshRenderer* const> meshes,
                                 float drawDistance, const glm::mat4& viewProjection, const glm::vec3& eye) {
    const auto planes = FrustumPlanes(viewProjection);
    // FillBatches reads this list, so it has to run before the next pass collects its meshes.
    items_.clear();
    for (const MeshRenderer* r : meshes) {
        if (!r->mesh || !camera.Sees(r->gameObject().layer())) continue;
        const glm::mat4& model = r->transform().localToWorldMatrix();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(r->mesh->boundsCenter(), 1));
        const float radius = r->mesh->boundsRadius() * MaxScale(model);
        const float distance = glm::distance(centre, eye);
        // The nearest point of the bounding sphere decides: at a draw distance of 100, a mesh
        // centred 110 m away with radius 20 is kept, as 110 - 20 = 90.
        if (distance - radius > drawDistance || !SphereVisible(planes, centre, radius)) continue;
        const glm::vec4 surface(static_cast<float>(r->material.textureLayer), r->material.textureScale, 0, 0);
        items_.push_back({r, {model, r->material.color, surface}, distance, centre, radius});
    }
    // Opaque grouped by batch key; transparent after them, far to near.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool ta = a.renderer->material.transparent, tb = b.renderer->material.transparent;
        if (ta != tb) return tb;
        if (ta) return a.distance > b.distance;
        return BatchKey(*a.renderer) < BatchKey(*b.renderer);
    });
}

void FrameBuilder::FillBatches(CameraPass& pass) {
    for (const DrawItem& item : items_) {
        const MeshRenderer& r = *item.renderer;
        // The push_back below may invalidate this pointer, so extends is settled first and the
        // batch is fetched anew afterwards.
        const MeshBatch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
        // Only the newest batch is tried. Transparent items stay in distance order, so two with
        // the same material fall into separate batches when a different one lies between them.
        const bool extends = last && last->mesh == r.mesh && last->texture == r.material.texture &&
                             last->lit == r.material.lit && last->transparent == r.material.transparent &&
                             last->surfaced == Surfaced(r);
        if (!extends)
            pass.batches.push_back({r.mesh, r.material.texture, r.material.lit, r.material.transparent,
                                    Surfaced(r), static_cast<std::uint32_t>(pass.instances.size()), 0});
        MeshBatch& batch = pass.batches.back();
        const glm::vec3 low = item.centre - item.radius, high = item.centre + item.radius;
        batch.boundsMin = extends ? glm::min(batch.boundsMin, low) : low;
        batch.boundsMax = extends ? glm::max(batch.boundsMax, high) : high;
        pass.instances.push_back(item.instance);
        ++batch.count;
    }
}

void FrameBuilder::AddDecals(const Camera& camera, const SceneView& scene, const QualitySettings& quality,
                             CameraPass& pass) {
    if (scene.decals)
        scene.decals->Expand(camera.cullingMask, pass.eye, quality.drawDistance, frame_.time, pass.decals);
    if (quality.blobShadows) {
        for (const BlobShadow* blob : scene.blobShadows) {
            if (!camera.Sees(blob->gameObject().layer())) continue;
            // Blob shadows are rebuilt for each pass and bypass the decal store, so they neither
            // age nor count towards its capacity. Darkness takes the place of opacity.
            Decals::AppendQuad(pass.decals, blob->GroundPoint(), {0, 1, 0}, {1, 0, 0}, blob->radius * 2,
                               DecalKind::BlobShadow, blob->darkness, 0);
        }
    }
    frame_.stats.decals += static_cast<int>(pass.decals.size() / 6);
}

void FrameBuilder::AddLines(const Camera& camera, std::span<LineRenderer* const> lines, CameraPass& pass) {
    for (const LineRenderer* line : lines) {
        if (!camera.Sees(line->gameObject().layer()) || line->positionCount() < 2) continue;
        const std::vector<glm::vec3> points = line->WorldPositions();
        const float last = static_cast<float>(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // Width and colour are sampled at the segment's middle: with 5 points the first
            // segment has t = 0.5 / 4 = 0.125.
            const float t = (static_cast<float>(i) + 0.5f) / last;
            const glm::vec3 mid = (points[i] + points[i + 1]) * 0.5f;
            const glm::vec3 along = (points[i + 1] - points[i]) * 0.5f;
            // Perpendicular to both the segment and the line of sight, so the strip turns its flat
            // side to the eye.
            glm::vec3 side = glm::cross(along, pass.eye - mid);
            // The cross product vanishes when the segment has no length or points straight at the
            // eye, and could not be normalised.
            if (glm::dot(side, side) < 1e-12f) continue;
            side = glm::normalize(side) * glm::mix(line->startWidth, line->endWidth, t) * 0.5f;
            glm::vec4 color = glm::mix(line->startColor, line->endColor, t);
            color.a *= line->fade();
            const glm::vec2 centreUv(0.5f);
            const EffectVertex a{mid - along - side, centreUv, color}, b{mid + along - side, centreUv, color};
            const EffectVertex c{mid + along + side, centreUv, color}, d{mid - along + side, centreUv, color};
            pass.effects.insert(pass.effects.end(), {a, b, c, a, c, d});
            ++frame_.stats.lineSegments;
        }
    }
}

void FrameBuilder::AddParticles(const Camera& camera, std::span<ParticleSystem* const> systems, bool additive,
                                CameraPass& pass) {
    const glm::vec3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem* system : systems) {
        if (system->settings.additive != additive || !camera.Sees(system->gameObject().layer())) continue;
        for (const Particle& p : system->particles()) {
            const float half = system->SizeOf(p) * 0.5f;
            PushQuad(pass.effects, p.position, right * half, up * half, system->ColorOf(p));
        }
        frame_.stats.particles += system->particleCount();
    }
}

void FrameBuilder::CollectLights(std::span<Light* const> lights, const CameraPass* main) {
    // Every lamp costs each lit pixel its share of the shading, so lamps whose reach lies wholly
    // outside the main view are left out. The rest go directional first, then the lamps whose reach
    // comes nearest the eye: a street of lamps has more than the shaders take, and the ones far
    // behind light nothing the player sees.
    const glm::vec3 eye = main ? main->eye : glm::vec3(0);
    // Without a main pass the identity is a mere placeholder, as reaches then returns before it
    // looks at the planes.
    const auto planes = FrustumPlanes(main ? main->projection * main->view : glm::mat4(1));
    const auto reaches = [&](const Light* light) {
        return light->type != LightType::Point || !main ||
               SphereVisible(planes, light->transform().position(), light->range);
    };
    const auto reachFromEye = [&](const Light* light) {
        // Far below any real distance, which puts directional lights ahead of the lamps.
        if (light->type != LightType::Point) return -1e30f;
        // Negative when the eye is within range: a lamp 10 m away with range 15 ranks at -5, ahead
        // of one 4 m away with range 6 at -2.
        return glm::distance(light->transform().position(), eye) - light->range;
    };
    chosenLights_.clear();
    std::copy_if(lights.begin(), lights.end(), std::back_inserter(chosenLights_), reaches);
    const auto count = std::min<std::size_t>(chosenLights_.size(), kMaxLights);
    // Stable, so the first directional light stays first: it is the sun that casts the shadow.
    std::stable_sort(chosenLights_.begin(), chosenLights_.end(),
                     [&](const Light* a, const Light* b) { return reachFromEye(a) < reachFromEye(b); });
    frame_.lights.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Light* light = chosenLights_[i];
        const bool point = light->type == LightType::Point;
        const glm::vec3 where = point ? light->transform().position() : light->transform().forward();
        // Light colours are picked as seen on screen; the shaders add light up in linear light.
        const glm::vec3 linear = light->color * light->color * light->intensity;
        // The w of the first vector tells the kinds apart: 1 with a position, 0 with the direction
        // the light travels. The range rides in the colour's alpha, where MarkReachingLights reads
        // it.
        frame_.lights.push_back({glm::vec4(where, point ? 1 : 0), glm::vec4(linear, light->range)});
    }
}

void FrameBuilder::MarkReachingLights(CameraPass& pass) const {
    for (MeshBatch& batch : pass.batches) {
        batch.pointLights = 0;
        for (std::size_t i = 0; i < frame_.lights.size(); ++i) {
            const LightData& light = frame_.lights[i];
            const glm::vec3 lamp(light.position);
            // Clamping the lamp's position to the box gives the nearest point of the box, or the
            // lamp itself at distance 0 when it is inside.
            const bool reaches =
                glm::distance(lamp, glm::clamp(lamp, batch.boundsMin, batch.boundsMax)) < light.color.a;
            // Bit i stands for frame_.lights[i], and directional lights never get one. With the
            // sun at index 0 and lamps 1 and 2 both in reach, the mask is 0b110.
            if (light.position.w != 0 && reaches) batch.pointLights |= 1u << i;
        }
    }
}

void FrameBuilder::FindSun(std::span<Light* const> lights) {
    // Takes the first directional light in scene order, the same one PlaceShadow picks.
    const auto sun = std::find_if(lights.begin(), lights.end(),
                                  [](const Light* l) { return l->type == LightType::Directional; });
    frame_.sunDirection = {0, 1, 0};
    frame_.sunColor = glm::vec3(0);
    if (sun == lights.end()) return;
    frame_.sunDirection = -glm::normalize((*sun)->transform().forward());
    frame_.sunColor = (*sun)->color * (*sun)->intensity;
}

void FrameBuilder::PlaceShadow(std::span<Light* const> lights, const CameraPass& main, int mapSize) {
    const auto sun = std::find_if(lights.begin(), lights.end(),
                                  [](const Light* l) { return l->type == LightType::Directional; });
    if (sun == lights.end()) return;
    const glm::vec3 travel = glm::normalize((*sun)->transform().forward());
    // lookAt needs an up vector that is not parallel to the view direction, and +Y nearly is when
    // the sun stands overhead.
    const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The map's texels stay put on the ground as the camera moves (its centre moves in whole
    // texels), so shadow edges do not crawl.
    const glm::mat4 facing = glm::lookAt(-travel, glm::vec3(0), up);
    // Aims up to 15 m ahead of the eye along the ground, so more of the map covers what the camera
    // faces. Looking straight down, the shift vanishes.
    glm::vec3 focus = glm::vec3(
        facing *
        glm::vec4(main.eye + glm::vec3(main.forward.x, 0, main.forward.z) * (kShadowHalfSize * 0.5f), 1));
    // A 2048 map across 60 m has texels of about 0.029 m. The max keeps a size of zero from
    // dividing by zero.
    const float texel = 2 * kShadowHalfSize / static_cast<float>(std::max(mapSize, 1));
    focus.x = std::floor(focus.x / texel) * texel;
    focus.y = std::floor(focus.y / texel) * texel;
    focus = glm::vec3(glm::inverse(facing) * glm::vec4(focus, 1));
    // The view starts 60 m back towards the sun, so casters up to that far in front of the focus
    // still fall within the depth range.
    const glm::mat4 view = glm::lookAt(focus - travel * (kShadowDepth * 0.5f), focus, up);
    const glm::mat4 projection =
        glm::ortho(-kShadowHalfSize, kShadowHalfSize, -kShadowHalfSize, kShadowHalfSize, 0.0f, kShadowDepth);
    frame_.shadowViewProjection = projection * view;
}

}  // namespace engine
