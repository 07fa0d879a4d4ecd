#pragma once
// A level layout as authored in assets/levels/*.json: static geometry with materials and surface
// tags, spawn points, named markers, cover, lights and the sky. Plain data, validated by
// LevelLoader; everything after loading trusts it.
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Layer that enemy spawn points are put on, so spawners can find them with an overlap query.
inline constexpr int kEnemySpawnLayer = 26;

/// What a bullet hitting the surface shows and sounds like; the tag names are the object tags.
enum class SurfaceTag { Concrete, Metal, Wood, Glass, Water, NoDecal, Untagged };

/// The object tag of a surface ("concrete", …, "nodecal", "Untagged").
std::string_view SurfaceTagName(SurfaceTag tag);
std::optional<SurfaceTag> SurfaceTagFromName(std::string_view name);

struct ShapeMaterial {
    glm::vec3 color{0.7f};   ///< linear RGB, 0..1
    std::string texture;     ///< generated texture name; empty: chosen by the surface tag and shape
    float textureScale = 0;  ///< metres the texture spans before it repeats; 0 = the texture's own
};

enum class ShapeKind {
    Box,       ///< a cuboid of `size`
    Ramp,      ///< a wedge of `size`: floor level at local -Z, rising to full height at local +Z
    Cylinder,  ///< upright; `size` is (diameter, height, diameter)
};

/// What a box stands for, so the level builder can dress it: a shipping container gets corner
/// posts, rails, ribs and end doors; a building a door and frames round the glass set in its walls.
enum class ShapeStyle { Plain, Container, Building };

/// One piece of static level geometry. `position` is the centre of its bounds, `eulerAngles` its
/// rotation in degrees (Z, then X, then Y).
struct StaticShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 position{0};
    glm::vec3 eulerAngles{0};
    glm::vec3 size{1};
    ShapeMaterial material;
    SurfaceTag surface = SurfaceTag::Untagged;
    ShapeStyle style = ShapeStyle::Plain;
};

struct SpawnPoint {
    glm::vec3 position{0};
    float yaw = 0;  ///< degrees about Y; 0 faces +Z
};

enum class MarkerKind { Objective, CompanionSpawn, Pickup, Dressing };

/// A named place the level scripts refer to: an objective zone (with its extent), the companion's
/// spawn, a pickup spot, a place for scene dressing (a radar, a flag, a lamp).
struct Marker {
    std::string name;
    MarkerKind kind = MarkerKind::Pickup;
    glm::vec3 position{0};
    float yaw = 0;
    glm::vec3 size{1};
};

/// A place a bot can hide at; `facing` is the yaw (degrees) looking out over the cover.
struct CoverPoint {
    glm::vec3 position{0};
    float facing = 0;
};

enum class LevelLightType { Directional, Point };

struct LevelLight {
    LevelLightType type = LevelLightType::Directional;
    glm::vec3 color{1};
    float intensity = 1;
    glm::vec3 direction{0, -1, 0};  ///< directional: where the light travels (unit length)
    glm::vec3 position{0};          ///< point
    float range = 10;               ///< point
};

struct Fog {
    glm::vec3 color{0.5f};
    float start = 10;  ///< metres from the camera where fog begins
    float end = 100;   ///< metres where it is opaque
};

/// The light of the open sky on faces looking up and of the ground's bounce on faces looking down.
struct AmbientLight {
    glm::vec3 sky{0.5f, 0.56f, 0.66f};
    glm::vec3 ground{0.34f, 0.31f, 0.27f};
};

struct LevelData {
    std::string name;
    glm::vec3 skyColor{0.5f, 0.6f, 0.8f};      ///< overhead
    std::optional<glm::vec3> skyHorizonColor;  ///< at the horizon; the fog's colour when absent
    float cloudiness = 0.45f;                  ///< 0 clear … 1 overcast
    std::optional<glm::vec3> cloudColor;       ///< lit side of the clouds; the renderer's white when absent
    std::optional<AmbientLight> ambient;
    std::optional<Fog> fog;
    std::vector<StaticShape> shapes;
    std::vector<SpawnPoint> playerSpawns;
    std::vector<SpawnPoint> enemySpawns;
    std::vector<SpawnPoint> teamASpawns;
    std::vector<SpawnPoint> teamBSpawns;
    std::vector<Marker> markers;
    std::vector<CoverPoint> cover;
    std::vector<LevelLight> lights;

    /// The marker of this name, or null.
    const Marker* FindMarker(std::string_view markerName) const;
};

}  // namespace engine
