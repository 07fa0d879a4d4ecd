/*
 * Turns level JSON into a LevelData, or into one line of error text. Load checks the file's size,
 * reads it and passes the text to Parse, which builds the JSON document and walks it from the root
 * with ReadLevel. The Read functions below it each turn one JSON value into one part of the level
 * and apply that part's limits. Problems travel as LevelFormatError exceptions up to Parse, so the
 * first one found ends the load and no half-read level gets out. The functions share no mutable
 * state.
 */
#include "engine/level/LevelLoader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <iterator>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/level/JsonField.h"

namespace engine {

namespace {

// Bounds positions on both sides of zero, and also caps sizes, texture scale, light range and fog
// distances.
constexpr float kMaxCoordinate = 10000;
constexpr float kMaxAngle = 360;
// Applies to each list by itself. Boxes, ramps and cylinders share one vector, so a level can hold
// up to 3 * 4096 = 12288 shapes.
constexpr std::size_t kMaxListLength = 4096;
constexpr std::size_t kMaxNameLength = 64;

// Components stay within 0 to 1, the same range ReadColor asks of a numeric colour. The array
// length is written out, so a new name also needs the 16 raised.
constexpr std::array<std::pair<std::string_view, glm::vec3>, 16> kColorNames{{
    {"white", {1, 1, 1}},
    {"black", {0.05f, 0.05f, 0.05f}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"lightgrey", {0.75f, 0.75f, 0.75f}},
    {"darkgrey", {0.25f, 0.25f, 0.25f}},
    {"red", {0.8f, 0.1f, 0.1f}},
    {"green", {0.2f, 0.6f, 0.2f}},
    {"olive", {0.4f, 0.45f, 0.2f}},
    {"blue", {0.15f, 0.3f, 0.8f}},
    {"navy", {0.1f, 0.12f, 0.35f}},
    {"yellow", {0.9f, 0.8f, 0.2f}},
    {"orange", {0.9f, 0.5f, 0.1f}},
    {"brown", {0.45f, 0.3f, 0.15f}},
    {"tan", {0.75f, 0.65f, 0.45f}},
    {"sand", {0.85f, 0.78f, 0.6f}},
    {"teal", {0.1f, 0.5f, 0.5f}},
}};

// These strings are part of the file format: renaming one makes levels that use it fail to load.
constexpr std::array<std::pair<std::string_view, ShapeStyle>, 3> kShapeStyles{{
    {"plain", ShapeStyle::Plain},
    {"container", ShapeStyle::Container},
    {"building", ShapeStyle::Building},
}};

constexpr std::array<std::pair<std::string_view, MarkerKind>, 4> kMarkerKinds{{
    {"objective", MarkerKind::Objective},
    {"companionSpawn", MarkerKind::CompanionSpawn},
    {"pickup", MarkerKind::Pickup},
    {"dressing", MarkerKind::Dressing},
}};

constexpr std::array<std::pair<std::string_view, LevelLightType>, 2> kLightTypes{{
    {"directional", LevelLightType::Directional},
    {"point", LevelLightType::Point},
}};

glm::vec3 ReadColor(const JsonField& field) {
    // A string is looked up by name and everything else must be three numbers, so "red" and [0.8,
    // 0.1, 0.1] give the same colour.
    return field.IsString() ? field.OneOf(kColorNames) : field.Vec3(0, 1);
}

ShapeMaterial ReadMaterial(const JsonField& field) {
    field.ExpectObject({"color", "texture", "textureScale"});
    ShapeMaterial material;
    // Colour is required once a material is given, while texture and scale keep the struct's
    // defaults when absent.
    material.color = ReadColor(field["color"]);
    if (auto texture = field.Optional("texture")) material.texture = texture->Name(kMaxNameLength);
    if (auto scale = field.Optional("textureScale")) material.textureScale = scale->Positive(kMaxCoordinate);
    return material;
}

SurfaceTag ReadSurface(const JsonField& field) {
    auto tag = SurfaceTagFromName(field.IsString() ? field.String(kMaxNameLength) : "");
    // Fail has to throw here, because the next line dereferences the tag without another check.
    if (!tag) field.Fail("expected a surface tag: concrete, metal, wood, glass, water, nodecal or Untagged");
    return *tag;
}

glm::vec3 ReadPosition(const JsonField& field) {
    return field.Vec3(-kMaxCoordinate, kMaxCoordinate);
}

float ReadAngle(const JsonField& field) {
    return field.Number(-kMaxAngle, kMaxAngle);
}

/// The keys every shape may carry besides its own size keys.
void ReadShapeCommon(const JsonField& field, StaticShape& shape) {
    // Position is the one required key here; the others leave the shape's defaults alone. The
    // callers run ExpectObject first with their own key lists, so a key added here must be added
    // to both lists.
    shape.position = ReadPosition(field["position"]);
    if (auto rotation = field.Optional("rotation")) shape.eulerAngles = rotation->Vec3(-kMaxAngle, kMaxAngle);
    if (auto material = field.Optional("material")) shape.material = ReadMaterial(*material);
    if (auto surface = field.Optional("surface")) shape.surface = ReadSurface(*surface);
}

StaticShape ReadBlock(const JsonField& field, ShapeKind kind) {
    field.ExpectObject({"position", "size", "rotation", "material", "surface", "style"});
    StaticShape shape;
    // The kind comes from the list the entry stands in, not from a key of its own.
    shape.kind = kind;
    ReadShapeCommon(field, shape);
    shape.size = field["size"].PositiveVec3(kMaxCoordinate);
    if (auto style = field.Optional("style")) shape.style = style->OneOf(kShapeStyles);
    return shape;
}

StaticShape ReadCylinder(const JsonField& field) {
    field.ExpectObject({"position", "radius", "height", "rotation", "material", "surface"});
    StaticShape shape;
    shape.kind = ShapeKind::Cylinder;
    ReadShapeCommon(field, shape);
    // The file gives a radius, but size holds full extents like a box's: radius 0.25 and height 3
    // become {0.5, 3, 0.5}. LevelSurfaces relies on this when it reads size.x as the diameter.
    const float diameter = 2 * field["radius"].Positive(kMaxCoordinate);
    shape.size = {diameter, field["height"].Positive(kMaxCoordinate), diameter};
    return shape;
}

SpawnPoint ReadSpawn(const JsonField& field) {
    field.ExpectObject({"position", "yaw"});
    SpawnPoint spawn;
    spawn.position = ReadPosition(field["position"]);
    if (auto yaw = field.Optional("yaw")) spawn.yaw = ReadAngle(*yaw);
    return spawn;
}

Marker ReadMarker(const JsonField& field) {
    field.ExpectObject({"name", "kind", "position", "yaw", "size"});
    Marker marker;
    marker.name = field["name"].Name(kMaxNameLength);
    marker.kind = field["kind"].OneOf(kMarkerKinds);
    marker.position = ReadPosition(field["position"]);
    if (auto yaw = field.Optional("yaw")) marker.yaw = ReadAngle(*yaw);
    // An objective zone is a volume the player must stand in, so its extent must be authored.
    if (marker.kind == MarkerKind::Objective || field.Has("size")) {
        // Reading the key outright makes a missing size an error for an objective; other kinds
        // without one keep the default size.
        marker.size = field["size"].PositiveVec3(kMaxCoordinate);
    }
    return marker;
}

CoverPoint ReadCover(const JsonField& field) {
    field.ExpectObject({"position", "facing"});
    // Both keys are required. Braced initialisers run left to right, so a bad position is reported
    // before a bad facing.
    return CoverPoint{ReadPosition(field["position"]), ReadAngle(field["facing"])};
}

LevelLight ReadLight(const JsonField& field) {
    LevelLight light;
    // The type is read before the key check because it decides which keys are allowed: a direction
    // for a directional light, a position and range for a point light.
    light.type = field["type"].OneOf(kLightTypes);
    if (light.type == LevelLightType::Directional) {
        field.ExpectObject({"type", "color", "intensity", "direction"});
        const JsonField direction = field["direction"];
        const glm::vec3 d = ReadPosition(direction);
        // Normalising a vector of almost no length would divide by nearly zero. Longer ones are
        // accepted at any scale, so [0, -2, 0] is stored as {0, -1, 0}.
        if (glm::length(d) < 1e-3f) direction.Fail("expected a non-zero direction");
        light.direction = glm::normalize(d);
    } else {
        field.ExpectObject({"type", "color", "intensity", "position", "range"});
        light.position = ReadPosition(field["position"]);
        light.range = field["range"].Positive(kMaxCoordinate);
    }
    light.color = ReadColor(field["color"]);
    light.intensity = field["intensity"].Number(0, 100);
    return light;
}

/// "sky": one colour overhead, or {"top", "horizon", "cloudiness", "clouds"} with every key optional.
void ReadSky(const JsonField& field, LevelData& level) {
    if (!field.IsObject()) {
        // The short form sets only the overhead colour; horizon, cloudiness and cloud colour keep
        // their defaults.
        level.skyColor = ReadColor(field);
        return;
    }
    field.ExpectObject({"top", "horizon", "cloudiness", "clouds"});
    if (auto top = field.Optional("top")) level.skyColor = ReadColor(*top);
    if (auto horizon = field.Optional("horizon")) level.skyHorizonColor = ReadColor(*horizon);
    if (auto clouds = field.Optional("cloudiness")) level.cloudiness = clouds->Number(0, 1);
    // Clouds at dusk or at night are not white.
    if (auto clouds = field.Optional("clouds")) level.cloudColor = ReadColor(*clouds);
}

AmbientLight ReadAmbient(const JsonField& field) {
    field.ExpectObject({"sky", "ground"});
    return AmbientLight{ReadColor(field["sky"]), ReadColor(field["ground"])};
}

Fog ReadFog(const JsonField& field) {
    field.ExpectObject({"color", "start", "end"});
    // Kept in a variable so that the range check below can report its error against this field.
    const JsonField end = field["end"];
    const Fog fog{ReadColor(field["color"]), field["start"].Number(0, kMaxCoordinate),
                  end.Number(0, kMaxCoordinate)};
    // Equal distances are refused too: start 20 with end 20 fails, since the fog would have no
    // depth to build up over.
    if (fog.end <= fog.start) end.Fail("expected a distance beyond fog start");
    return fog;
}

/// Append the entries of the optional list `key`, each read by `read`.
template <class T, class Read>
void ReadList(const JsonField& root, std::string_view key, std::vector<T>& out, Read read) {
    // A missing list leaves the vector as it was. Entries are appended rather than assigned, which
    // lets several lists fill the same vector.
    auto list = root.Optional(key);
    if (!list) return;
    for (const JsonField& item : list->Items(kMaxListLength)) out.push_back(read(item));
}

void CheckUniqueMarkerNames(const std::vector<Marker>& markers) {
    // The views point into the markers' own strings, so the vector must not change while the set
    // is in use.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!seen.insert(markers[i].name).second) {
            // The index is that of the later duplicate: names a, b, a report markers[2].
            throw LevelFormatError(Log::Join("markers[", i, "].name: duplicate marker name"));
        }
    }
}

LevelData ReadLevel(const JsonField& root) {
    root.ExpectObject({"name", "sky", "ambient", "fog", "boxes", "ramps", "cylinders", "playerSpawns",
                       "enemySpawns", "teamASpawns", "teamBSpawns", "markers", "cover", "lights"});
    LevelData level;
    level.name = root["name"].String(kMaxNameLength);
    if (auto sky = root.Optional("sky")) ReadSky(*sky, level);
    if (auto ambient = root.Optional("ambient")) level.ambient = ReadAmbient(*ambient);
    if (auto fog = root.Optional("fog")) level.fog = ReadFog(*fog);
    // The three shape lists go into one vector in this order, so boxes come first, then ramps,
    // then cylinders, whatever their order in the file.
    ReadList(root, "boxes", level.shapes, [](const JsonField& f) { return ReadBlock(f, ShapeKind::Box); });
    ReadList(root, "ramps", level.shapes, [](const JsonField& f) { return ReadBlock(f, ShapeKind::Ramp); });
    ReadList(root, "cylinders", level.shapes, ReadCylinder);
    ReadList(root, "playerSpawns", level.playerSpawns, ReadSpawn);
    ReadList(root, "enemySpawns", level.enemySpawns, ReadSpawn);
    ReadList(root, "teamASpawns", level.teamASpawns, ReadSpawn);
    ReadList(root, "teamBSpawns", level.teamBSpawns, ReadSpawn);
    ReadList(root, "markers", level.markers, ReadMarker);
    ReadList(root, "cover", level.cover, ReadCover);
    ReadList(root, "lights", level.lights, ReadLight);
    // Runs after the whole list is read, because uniqueness can't be judged from a single entry.
    CheckUniqueMarkerNames(level.markers);
    return level;
}

/// Parse JSON, refusing containers nested deeper than the limit as they open, before the document
/// grows any further.
nlohmann::json ParseBounded(std::string_view text) {
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost container opens at depth 0, so depths 0 to 15 pass and the seventeenth
        // nested container is refused.
        if (opens && depth >= LevelLoader::kMaxDepth) {
            throw LevelFormatError(Log::Join("nested deeper than ", LevelLoader::kMaxDepth, " levels"));
        }
        // Returning false would make the parser silently drop the value instead of keeping it.
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        const std::string_view what = e.what();
        const auto close = what.find("] ");
        // Adding 2 steps over the bracket and the space; a message without them is used whole.
        throw LevelFormatError(Log::Join("invalid JSON: ", what.substr(close == what.npos ? 0 : close + 2)));
    }
}

std::string TooLarge() {
    return Log::Join("larger than ", LevelLoader::kMaxBytes, " bytes");
}

}  // namespace

LevelLoadResult LevelLoader::Parse(std::string_view text, std::string_view sourceName) {
    try {
        // Load has already compared the file's size, but Parse can be called directly and the file
        // may have grown before it was read.
        if (text.size() > kMaxBytes) throw LevelFormatError(TooLarge());
        // The document is a named local so that it outlives the JsonField views used by ReadLevel.
        const nlohmann::json document = ParseBounded(text);
        // The root's path is empty, so error paths start at the first key.
        return LevelLoadResult{ReadLevel(JsonField(document, "")), ""};
    } catch (const LevelFormatError& e) {
        // Only LevelFormatError becomes a result; other exceptions, such as running out of memory,
        // pass on to the caller.
        return LevelLoadResult{std::nullopt, Log::Join(sourceName, ": ", e.what())};
    }
}

LevelLoadResult LevelLoader::Load(const std::string& path) {
    const std::string sourceName = std::filesystem::path(path).filename().string();
    const auto fail = [&](std::string_view what) {
        return LevelLoadResult{std::nullopt, Log::Join(sourceName, ": ", what)};
    };
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Must come before the size test: on failure file_size returns the largest possible value,
    // which would be reported as a file that is too large.
    if (error) return fail(Log::Join("cannot read: ", error.message()));
    // Checked before opening, so an oversized file is never pulled into memory.
    if (size > kMaxBytes) return fail(TooLarge());
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return fail("cannot open");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, sourceName);
}

}  // namespace engine
