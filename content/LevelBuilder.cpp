/*
 * BuildLevel creates a root object and hangs the level's geometry, spawn holders, markers, cover
 * points and lights under it, with helpers that turn one list of the level data into child objects
 * apiece. Sky and fog go into the settings of the renderer found at that moment, and the
 * navigation mesh goes to the engine's Navigation kit, so these two change state outside the root.
 * LoadShippedLevel supplies the data from the directory that AssetsDirectory picks.
 */
#include "content/LevelBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/level/LevelGeometry.h"
#include "engine/level/LevelLoader.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;

engine::Material SurfaceLook(const engine::StaticShape& shape) {
    engine::Material m;
    m.color = glm::vec4(shape.material.color, 1);
    if (shape.surface == engine::SurfaceTag::Glass) {
        m.color.a = 0.35f;
        m.transparent = true;
    }
    return m;
}

/// Flat-shaded render mesh of world-space triangles.
std::shared_ptr<const engine::Mesh> FlatMesh(const engine::TriangleMesh& triangles) {
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The bound skips an incomplete triangle at the end: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const glm::vec3 a = triangles.vertices[triangles.indices[i]];
        const glm::vec3 b = triangles.vertices[triangles.indices[i + 1]];
        const glm::vec3 c = triangles.vertices[triangles.indices[i + 2]];
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // Corners are not shared between triangles, because a shared vertex could hold just one
        // normal and the edge would shade round; twelve triangles give 36 vertices.
        for (const glm::vec3& p : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            // Texture coordinates come from world position at half a unit per unit of distance:
            // (2, 1, 4) gives (1.5, 2.5). Height enters both, so upright faces vary vertically
            // too.
            vertices.push_back({p, n, glm::vec2(p.x + p.y, p.z + p.y) * 0.5f});
        }
    }
    return std::make_shared<const engine::Mesh>(std::move(vertices), std::move(indices));
}

void AddShape(const engine::StaticShape& shape, Transform& parent, int index) {
    auto& object = GameObject::Create("Shape" + std::to_string(index), &parent);
    object.tag = std::string(engine::SurfaceTagName(shape.surface));
    if (shape.kind == engine::ShapeKind::Box) {
        // Boxes share one unit mesh, so the whole level's boxes draw in a few instanced batches.
        object.transform().SetPosition(shape.position);
        object.transform().SetEulerAngles(shape.eulerAngles);
        // The shared box is one unit wide, so the size becomes the scale; the collider below gets
        // no size of its own and follows that scale.
        object.transform().SetLocalScale(shape.size);
        object.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, SurfaceLook(shape));
        object.AddComponent<engine::BoxCollider>();
        return;
    }
    // Other kinds come as triangles already in world space, so the object keeps its default
    // transform; placing it too would shift the shape twice.
    const engine::TriangleMesh triangles = engine::LevelGeometry::ShapeMesh(shape);
    object.AddComponent<engine::MeshRenderer>(FlatMesh(triangles), SurfaceLook(shape));
    object.AddComponent<engine::MeshCollider>().SetMesh(triangles.vertices, triangles.indices);
}

// Makes one child per point, in list order, named after the holder as in TeamASpawns_0. With layer
// 0 the points are bare transforms; another layer also gives them a trigger, which physics can
// find on that layer without it blocking bodies.
Transform& AddPoints(const std::vector<engine::SpawnPoint>& points, const char* holderName, Transform& parent,
                     int layer = 0) {
    auto& holder = GameObject::Create(holderName, &parent);
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto& point = GameObject::Create(std::string(holderName) + "_" + std::to_string(i), &holder.transform());
        point.transform().SetPosition(points[i].position);
        point.transform().SetEulerAngles({0, points[i].yaw, 0});
        if (layer != 0) {
            point.SetLayer(layer);
            point.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        }
    }
    return holder.transform();
}

Transform& AddMarkers(const engine::LevelData& level, Transform& parent) {
    auto& holder = GameObject::Create("Markers", &parent);
    for (const auto& marker : level.markers) {
        auto& point = GameObject::Create(marker.name, &holder.transform());
        point.transform().SetPosition(marker.position);
        point.transform().SetEulerAngles({0, marker.yaw, 0});
        // Objectives get a volume of the marker's size as a trigger, so it can be entered; other
        // kinds stay bare points.
        if (marker.kind == engine::MarkerKind::Objective) {
            auto& zone = point.AddComponent<engine::BoxCollider>();
            zone.SetSize(marker.size);
            zone.SetIsTrigger(true);
        }
    }
    return holder.transform();
}

Transform& AddCover(const engine::LevelData& level, Transform& parent) {
    auto& holder = GameObject::Create("CoverPoints", &parent);
    for (std::size_t i = 0; i < level.cover.size(); ++i) {
        auto& point = GameObject::Create("Cover_" + std::to_string(i), &holder.transform());
        point.transform().SetPosition(level.cover[i].position);
        point.transform().SetEulerAngles({0, level.cover[i].facing, 0});
    }
    return holder.transform();
}

void AddLights(const engine::LevelData& level, Transform& parent) {
    for (std::size_t i = 0; i < level.lights.size(); ++i) {
        const auto& data = level.lights[i];
        auto& object = GameObject::Create("Light_" + std::to_string(i), &parent);
        const bool point = data.type == engine::LevelLightType::Point;
        auto& light = object.AddComponent<engine::Light>(
            point ? engine::LightType::Point : engine::LightType::Directional, data.color, data.intensity);
        light.range = data.range;
        // A directional light is left unmoved, since LookAt aims from where the object stands and
        // the direction is passed as if it were a point.
        if (point) {
            object.transform().SetPosition(data.position);
        } else {
            object.transform().LookAt(data.direction);  // from the origin: forward = travel direction
        }
    }
}

void ApplyAtmosphere(const engine::LevelData& level) {
    engine::Renderer* renderer = engine::Renderer::Find();
    if (!renderer) return;
    auto& settings = renderer->settings();
    settings.skyTopColor = level.skyColor;
    // Assigned even without fog, so that an earlier level's fog is switched off.
    settings.fog = level.fog.has_value();
    if (level.fog) {
        settings.fogColor = level.fog->color;
        settings.fogStart = level.fog->start;
        settings.fogEnd = level.fog->end;
        settings.skyHorizonColor = level.fog->color;
    }
}

// Bakes from the level data, not from the objects built in the scene, so it does not depend on
// their order. A failure is logged and the build goes on.
void BakeNavigation(const engine::LevelData& level, const std::string& navCacheDir) {
    const engine::TriangleMesh mesh = engine::LevelGeometry::StaticMesh(level);
    auto result = engine::NavMeshCache(navCacheDir).LoadOrBuild(mesh.vertices, mesh.indices, {});
    if (!result.mesh) engine::Log::ErrorF("Level '", level.name, "' has no navigation mesh");
    if (auto* navigation = engine::Engine::Current().GetKit<engine::Navigation>())
        navigation->SetNavMesh(std::move(result.mesh));
}

}  // namespace

std::string AssetsDirectory() {
    // An override is returned as it stands, with no look at the disk; the second choice depends on
    // the working directory.
    if (const char* env = std::getenv("VASK_ASSETS")) return env;
    if (std::filesystem::is_directory("assets")) return "assets";
    return VASK_SOURCE_ASSETS;
}

engine::LevelData LoadShippedLevel(const std::string& fileName) {
    const auto path = std::filesystem::path(AssetsDirectory()) / "levels" / fileName;
    auto result = engine::LevelLoader::Load(path.string());
    if (!result) {
        std::fprintf(stderr, "vaskstrike: %s\n", result.error.c_str());
        std::exit(1);
    }
    return std::move(*result.level);
}

BuiltLevel BuildLevel(const engine::LevelData& level, const std::string& navCacheDir) {
    BuiltLevel built;
    built.root = &GameObject::Create(level.name.empty() ? "Level" : level.name);
    Transform& root = built.root->transform();
    auto& geometry = GameObject::Create("Geometry", &root);
    for (std::size_t i = 0; i < level.shapes.size(); ++i)
        AddShape(level.shapes[i], geometry.transform(), static_cast<int>(i));
    // The helpers return a holder even for an empty list, so these pointers are set in any case;
    // they point at scene objects and own nothing.
    built.playerSpawns = &AddPoints(level.playerSpawns, "PSpawnHolder", root);
    built.enemySpawns = &AddPoints(level.enemySpawns, "EnemySpawnPoints", root, engine::kEnemySpawnLayer);
    built.teamASpawns = &AddPoints(level.teamASpawns, "TeamASpawns", root);
    built.teamBSpawns = &AddPoints(level.teamBSpawns, "TeamBSpawns", root);
    built.markers = &AddMarkers(level, root);
    built.cover = &AddCover(level, root);
    AddLights(level, root);
    ApplyAtmosphere(level);
    BakeNavigation(level, navCacheDir);
    return built;
}

}  // namespace content
