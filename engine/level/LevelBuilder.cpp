/*
 * Turns a level layout into objects under one root in the scene. Solidity and looks are built
 * apart: each shape becomes its own object with a collider and a surface tag, while the triangles
 * to draw go through a mesh builder that merges shapes and dressing. Spawns, markers and cover
 * become children of holders whose transforms are handed back in the result. The renderer and the
 * navigation kit are looked up when needed, and the drawn surfaces, the atmosphere or the
 * navigation mesh are skipped without them. The navigation mesh is made from the layout's shapes,
 * not from the scene objects, so dressing never enters it.
 */
#include "engine/level/LevelBuilder.h"

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/level/LevelDressing.h"
#include "engine/level/LevelGeometry.h"
#include "engine/level/LevelMeshBuilder.h"
#include "engine/level/OcclusionBaker.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// The shape's collider and surface tag; what it looks like is drawn by the level's merged meshes.
void AddShape(const StaticShape& shape, Transform& parent, int index) {
    auto& object = GameObject::Create("Shape" + std::to_string(index), &parent);
    object.tag = std::string(SurfaceTagName(shape.surface));
    // A box needs no mesh: its collider is added without a size, so its extent comes from the
    // object's scale alone.
    if (shape.kind == ShapeKind::Box) {
        object.transform().SetPosition(shape.position);
        object.transform().SetEulerAngles(shape.eulerAngles);
        object.transform().SetLocalScale(shape.size);
        object.AddComponent<BoxCollider>();
        return;
    }
    // ShapeMesh has already applied size, rotation and position to the vertices, so the object's
    // own transform stays as created. Setting it too, as for a box, would apply the placement
    // twice.
    const TriangleMesh triangles = LevelGeometry::ShapeMesh(shape);
    object.AddComponent<MeshCollider>().SetMesh(triangles.vertices, triangles.indices);
}

/// The drawn geometry: every shape and its dressing, textured and with baked occlusion, merged
/// into a few meshes. Nothing to draw without a renderer.
void AddSurfaces(const LevelData& level, Transform& parent) {
    Renderer* renderer = Renderer::Find();
    if (!renderer) return;
    // The baker is given the layout's shapes only. Dressing added below is drawn through the same
    // builder but is not among the shapes the baker was made from.
    const OcclusionBaker baker(level.shapes);
    LevelMeshBuilder builder(baker, renderer->surfaces());
    for (const StaticShape& shape : level.shapes) builder.Add(shape);
    for (const StaticShape& piece : LevelDressing::Dress(level)) builder.Add(piece);
    auto& holder = GameObject::Create("Surfaces", &parent);
    int index = 0;
    for (LevelMeshPart& part : builder.Finish()) {
        auto& object = GameObject::Create("Surface" + std::to_string(index++), &holder.transform());
        object.AddComponent<MeshRenderer>(std::move(part.mesh), part.material);
    }
}

// Makes one child per point in list order, named after the holder, such as "TeamASpawns_0". An
// empty list still gives a holder, so the returned reference is valid. Layer 0 stands for "no
// special layer": such points get neither a layer nor a collider.
Transform& AddPoints(const std::vector<SpawnPoint>& points, const char* holderName, Transform& parent,
                     int layer = 0) {
    auto& holder = GameObject::Create(holderName, &parent);
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto& point =
            GameObject::Create(std::string(holderName) + "_" + std::to_string(i), &holder.transform());
        point.transform().SetPosition(points[i].position);
        point.transform().SetEulerAngles({0, points[i].yaw, 0});
        // Overlap queries find colliders, not bare transforms, so a point on a layer needs one as
        // well. Being a trigger, it marks the spot without blocking anything that moves through
        // it.
        if (layer != 0) {
            point.SetLayer(layer);
            point.AddComponent<SphereCollider>().SetIsTrigger(true);
        }
    }
    return holder.transform();
}

// Markers of every kind become a child carrying the marker's name, position and yaw; the size is
// used for objectives alone.
Transform& AddMarkers(const LevelData& level, Transform& parent) {
    auto& holder = GameObject::Create("Markers", &parent);
    for (const auto& marker : level.markers) {
        auto& point = GameObject::Create(marker.name, &holder.transform());
        point.transform().SetPosition(marker.position);
        point.transform().SetEulerAngles({0, marker.yaw, 0});
        // The extent goes into the collider and not into the object's scale, so a child put under
        // the marker is not stretched by it.
        if (marker.kind == MarkerKind::Objective) {
            auto& zone = point.AddComponent<BoxCollider>();
            zone.SetSize(marker.size);
            zone.SetIsTrigger(true);
        }
    }
    return holder.transform();
}

// Child i stands for level.cover[i], and its yaw is the direction looking out over the cover.
Transform& AddCover(const LevelData& level, Transform& parent) {
    auto& holder = GameObject::Create("CoverPoints", &parent);
    for (std::size_t i = 0; i < level.cover.size(); ++i) {
        auto& point = GameObject::Create("Cover_" + std::to_string(i), &holder.transform());
        point.transform().SetPosition(level.cover[i].position);
        point.transform().SetEulerAngles({0, level.cover[i].facing, 0});
    }
    return holder.transform();
}

/// What a lamp of the level looks like: a glowing bulb in the light's colour under a dark shade, so
/// light on a wall always comes from somewhere the player can see.
void AddLampFixture(GameObject& lamp, const glm::vec3& color) {
    // Mixes about a third of the light's colour into near-white, so the bulb looks bright but
    // keeps its tint: (1, 0.5, 0) becomes (1, 0.825, 0.65). The clamp matters for channels above
    // 1, where 2 would give 1.35.
    const glm::vec3 bulb = glm::min(color * 0.35f + 0.65f, glm::vec3(1));
    auto& glow = GameObject::Create("Bulb", &lamp.transform());
    glow.transform().SetLocalScale(glm::vec3(0.16f));
    glow.AddComponent<MeshRenderer>(PrimitiveType::Sphere, Material{glm::vec4(bulb, 1), {}, false});
    auto& shade = GameObject::Create("Shade", &lamp.transform());
    shade.transform().SetLocalPosition({0, 0.09f, 0});
    shade.transform().SetLocalScale({0.3f, 0.06f, 0.3f});
    shade.AddComponent<MeshRenderer>(PrimitiveType::Cylinder, Material{glm::vec4(0.12f, 0.12f, 0.13f, 1)});
}

// A point light takes its position and gets a visible fixture; a directional one takes only its
// direction and has nothing to show.
void AddLights(const LevelData& level, Transform& parent) {
    for (std::size_t i = 0; i < level.lights.size(); ++i) {
        const auto& data = level.lights[i];
        auto& object = GameObject::Create("Light_" + std::to_string(i), &parent);
        const bool point = data.type == LevelLightType::Point;
        auto& light = object.AddComponent<Light>(point ? LightType::Point : LightType::Directional,
                                                 data.color, data.intensity);
        light.range = data.range;
        if (point) {
            object.transform().SetPosition(data.position);
            AddLampFixture(object, data.color);
        } else {
            // LookAt aims at a point, so the direction works as a target only while the object
            // sits at the origin. Giving it a position first would bend the light's direction.
            object.transform().LookAt(data.direction);  // from the origin: forward = travel direction
        }
    }
}

// Writes straight into the renderer's settings, which do not belong to the level's root object. An
// optional cloud colour or ambient light that the layout leaves out keeps the value the renderer
// already holds.
void ApplyAtmosphere(const LevelData& level) {
    Renderer* renderer = Renderer::Find();
    if (!renderer) return;
    auto& settings = renderer->settings();
    settings.skyTopColor = level.skyColor;
    settings.cloudiness = level.cloudiness;
    if (level.cloudColor) settings.cloudColor = *level.cloudColor;
    if (level.ambient) {
        settings.ambientSkyColor = level.ambient->sky;
        settings.ambientGroundColor = level.ambient->ground;
    }
    // Written even when the level has no fog, so fog switched on earlier is switched off again.
    settings.fog = level.fog.has_value();
    if (level.fog) {
        settings.fogColor = level.fog->color;
        settings.fogStart = level.fog->start;
        settings.fogEnd = level.fog->end;
    }
    // Far things fade into the sky at the horizon, so the fog and the horizon are one colour.
    if (level.skyHorizonColor)
        settings.skyHorizonColor = *level.skyHorizonColor;
    else if (level.fog)
        settings.skyHorizonColor = level.fog->color;
    // Must follow the choice of horizon colour, which wins over the fog's own. With grey fog and a
    // horizon of (0.7, 0.8, 0.9), both end up (0.7, 0.8, 0.9); with no horizon given, this writes
    // the fog's colour back unchanged.
    if (level.fog) settings.fogColor = settings.skyHorizonColor;
}

// False has two causes: no navigation kit, which is silent, or no mesh from the geometry, which is
// logged.
bool BakeNavigation(const LevelData& level, const std::string& navCacheDir) {
    auto* navigation = Engine::Current().GetKit<Navigation>();
    if (!navigation) return false;
    const TriangleMesh mesh = LevelGeometry::StaticMesh(level);
    // Both branches pass the same geometry and default settings, and both report failure as a null
    // mesh.
    std::unique_ptr<NavMesh> navMesh =
        navCacheDir.empty() ? NavMesh::Build(mesh.vertices, mesh.indices, {})
                            : NavMeshCache(navCacheDir).LoadOrBuild(mesh.vertices, mesh.indices, {}).mesh;
    if (!navMesh) {
        Log::ErrorF("Level '", level.name, "' has no navigation mesh");
        return false;
    }
    navigation->SetNavMesh(std::move(navMesh));
    return true;
}

}  // namespace

// The result's pointers refer to objects in the scene and own nothing. All holders are set even
// when their lists are empty, so callers should check child counts, not null.
BuiltLevel BuildLevel(const LevelData& level, const std::string& navCacheDir) {
    BuiltLevel built;
    built.root = &GameObject::Create(level.name.empty() ? "Level" : level.name);
    Transform& root = built.root->transform();
    // This holder and the root keep their default transforms, because the mesh vertices below are
    // already in level coordinates.
    auto& geometry = GameObject::Create("Geometry", &root);
    for (std::size_t i = 0; i < level.shapes.size(); ++i)
        AddShape(level.shapes[i], geometry.transform(), static_cast<int>(i));
    AddSurfaces(level, geometry.transform());
    built.playerSpawns = &AddPoints(level.playerSpawns, "PSpawnHolder", root);
    built.enemySpawns = &AddPoints(level.enemySpawns, "EnemySpawnPoints", root, kEnemySpawnLayer);
    built.teamASpawns = &AddPoints(level.teamASpawns, "TeamASpawns", root);
    built.teamBSpawns = &AddPoints(level.teamBSpawns, "TeamBSpawns", root);
    built.markers = &AddMarkers(level, root);
    built.cover = &AddCover(level, root);
    AddLights(level, root);
    ApplyAtmosphere(level);
    built.navigable = BakeNavigation(level, navCacheDir);
    return built;
}

}  // namespace engine
