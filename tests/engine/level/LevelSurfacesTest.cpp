// What level geometry looks like once built: textures chosen by tag and shape, box-projected
// coordinates that repeat by the texture's size, baked occlusion, and dressing that keeps to its
// block.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "TestShapes.h"
#include "engine/core/Transform.h"
#include "engine/level/LevelDressing.h"
#include "engine/level/LevelGeometry.h"
#include "engine/level/LevelMeshBuilder.h"
#include "engine/level/LevelSurfaces.h"
#include "engine/level/OcclusionBaker.h"

namespace engine {
namespace {

// Takes the shape by value, so a temporary or a copy can be tagged without touching the caller's.
// The material is left as it was, which keeps a texture named beforehand.
StaticShape Tagged(StaticShape shape, SurfaceTag tag, ShapeStyle style = ShapeStyle::Plain) {
    shape.surface = tag;
    shape.style = style;
    return shape;
}

// Loads the real texture set from the test asset directory. The check is an EXPECT because a fatal
// assertion cannot be used in a function that returns a value; after a failed load the test is
// marked failed but carries on.
SurfaceTextures Catalogue() {
    SurfaceTextures surfaces;
    std::string error;
    EXPECT_TRUE(surfaces.Load(std::string(VASK_TEST_ASSETS) + "/textures", error)) << error;
    return surfaces;
}

/// The extent of the texture coordinates over the corners of a mesh that face `normal`.
glm::vec2 UvSpan(const Mesh& mesh, const glm::vec3& normal) {
    // Starts with low above and high below any real coordinate, so the first matching corner sets
    // both. If no corner faces the normal the span comes out hugely negative and the callers'
    // comparisons fail.
    glm::vec2 low(1e9f), high(-1e9f);
    // For unit normals a dot product above 0.99 means within about 8 degrees, which separates the
    // faces of a box even when it is turned.
    for (const MeshVertex& v : mesh.vertices())
        if (glm::dot(v.normal, normal) > 0.99f) {
            low = glm::min(low, v.uv);
            high = glm::max(high, v.uv);
        }
    return high - low;
}

TEST(LevelSurfaces, TexturesComeFromTheTagAndTheShapeUnlessNamed) {
    struct Case {
        StaticShape shape;
        const char* texture;
    };
    StaticShape named = Tagged(test::Box({0, 1, 0}, {2, 2, 2}), SurfaceTag::Concrete);
    named.material.texture = "brick";
    // The same tag can give different textures. A wooden cube of 1.2 becomes a crate but a 4 by
    // 1.5 by 1.2 block becomes planks; a wide concrete slab is asphalt, a tall thin one stays
    // concrete, and the Building style makes it plaster. An untagged shape gets none, and in the
    // last row the named brick wins over the concrete tag.
    const Case cases[] = {
        {Tagged(test::Box({0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}), SurfaceTag::Wood), "crate"},
        {Tagged(test::Box({0, 0.75f, 0}, {4, 1.5f, 1.2f}), SurfaceTag::Wood), "wood_planks"},
        {Tagged(test::Box({0, 1.3f, 0}, {6, 2.6f, 2.5f}), SurfaceTag::Metal, ShapeStyle::Container),
         "corrugated_metal"},
        {Tagged(test::Box({0, 4, 0}, {16, 8, 12}), SurfaceTag::Concrete, ShapeStyle::Building), "plaster"},
        {Tagged(test::Box({0, -0.5f, 0}, {64, 1, 64}), SurfaceTag::Concrete), "asphalt"},
        {Tagged(test::Box({0, 2, 0}, {0.5f, 4, 30}), SurfaceTag::Concrete), "concrete"},
        {Tagged(test::Box({0, 1, 0}, {2, 0.1f, 2}), SurfaceTag::Glass), "glass"},
        {Tagged(test::Box({0, 1, 0}, {2, 2, 2}), SurfaceTag::Untagged), ""},
        {named, "brick"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelSurfaces::Choose(c.shape).texture, c.texture);
}

TEST(LevelSurfaces, BoxProjectedCoordinatesRepeatByTheTextureScale) {
    const SurfaceTextures surfaces = Catalogue();
    // A baker with no shapes has nothing to cast shade, so occlusion cannot influence these
    // meshes.
    const OcclusionBaker open({});
    // The turned case shows that the projection follows the box's own axes. Measured along world
    // x, a 4 by 6 slab turned by 30 degrees would span 4 * cos 30 + 6 * sin 30, about 6.46,
    // instead of 4.
    for (float yaw : {0.0f, 30.0f}) {
        for (float scale : {1.0f, 2.0f}) {
            StaticShape slab = Tagged(test::Shape(ShapeKind::Box, {0, 0.5f, 0}, {4, 1, 6}, {0, yaw, 0}),
                                      SurfaceTag::Concrete);
            slab.material.textureScale = scale;
            LevelMeshBuilder builder(open, surfaces);
            builder.Add(slab);
            const auto parts = builder.Finish();
            ASSERT_EQ(parts.size(), 1u);
            // Find is dereferenced unchecked, so the catalogue must contain a texture called
            // "concrete".
            EXPECT_EQ(parts[0].material.textureLayer, *surfaces.Find("concrete"));
            const glm::vec2 span = UvSpan(*parts[0].mesh, {0, 1, 0});
            // One unit of texture coordinate is one repeat: at scale 2 the 4 by 6 top shows 2 by 3
            // repeats, at scale 1 it shows 4 by 6.
            EXPECT_NEAR(span.x, 4 / scale, 1e-3f) << "yaw " << yaw;
            EXPECT_NEAR(span.y, 6 / scale, 1e-3f) << "yaw " << yaw;
        }
    }
    // A crate's texture is one tile over each face, whatever its size.
    LevelMeshBuilder builder(open, surfaces);
    builder.Add(Tagged(test::Box({0, 0.7f, 0}, {1.4f, 1.4f, 1.4f}), SurfaceTag::Wood));
    // The parts returned by Finish live until the end of this statement. That is enough, because
    // UvSpan returns its result by value and keeps no reference to the mesh.
    const glm::vec2 face = UvSpan(*builder.Finish()[0].mesh, {0, 0, -1});
    EXPECT_NEAR(face.x, 1, 1e-4f);
    EXPECT_NEAR(face.y, 1, 1e-4f);
}

TEST(LevelSurfaces, ATexturedShapeKeepsItsAuthoredColourOnAverage) {
    const SurfaceTextures surfaces = Catalogue();
    const OcclusionBaker open({});
    StaticShape crate = Tagged(test::Box({0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}), SurfaceTag::Wood);
    crate.material.color = {0.5f, 0.34f, 0.18f};
    // Look gives the material a shape would be drawn with, without adding the shape to a mesh.
    const Material look = LevelMeshBuilder(open, surfaces).Look(crate);
    const glm::vec3 mean = surfaces.layers()[static_cast<std::size_t>(look.textureLayer)].mean;
    // The texture multiplies the material colour, so the colour is raised to make up for the
    // texture's mean. If the mean red were 0.8, the look would need 0.625, since 0.625 * 0.8 =
    // 0.5.
    EXPECT_NEAR(look.color.r * mean.r, 0.5f, 0.01f);
    EXPECT_NEAR(look.color.b * mean.b, 0.18f, 0.01f);
}

TEST(LevelSurfaces, OcclusionIsDarkerInACornerThanInTheOpen) {
    // The floor's top is at y = -0.5 + 0.5 = 0. The wall stands on it, 4 high, with its near face
    // at z = 5 - 0.25 = 4.75 and its ends at x = -5 and 5; the sample points below are chosen from
    // these numbers.
    const std::vector<StaticShape> yard{test::Box({0, -0.5f, 0}, {40, 1, 40}),
                                        test::Box({0, 2, 5}, {10, 4, 0.5f})};
    const OcclusionBaker baker(yard);
    const glm::vec3 up{0, 1, 0};
    EXPECT_FLOAT_EQ(baker.Openness({0, 0, -12}, up), 1) << "open ground";
    // Just 0.05 in front of the wall's face. The next sample, at z = 3.5, is 1.25 away from it and
    // has to be lighter.
    const float foot = baker.Openness({0, 0, 4.7f}, up);
    EXPECT_LT(foot, 0.8f) << "the ground at the foot of the wall";
    EXPECT_GT(baker.Openness({0, 0, 3.5f}, up), foot) << "a step out from the wall";
    EXPECT_LT(baker.Openness({0, 0.05f, 4.75f}, {0, 0, -1}), 0.8f) << "the wall above the ground";

    // The built floor carries it: its corners at the wall are darker than those out in the open
    // (where the occlusion along the wall does not change, the grid keeps only its ends).
    const SurfaceTextures untextured;
    LevelMeshBuilder builder(baker, untextured);
    builder.Add(yard[0]);
    // Each starts at the value that fails its check below, so a filter that matched no corner
    // would make the test fail instead of passing unnoticed.
    float nearWall = 1, farAway = 0;
    const auto floor = builder.Finish();
    for (const MeshVertex& v : floor[0].mesh->vertices()) {
        if (v.normal.y < 0.99f) continue;
        // Takes floor corners within 1.1 of the wall's near face and between its ends, and keeps
        // the darkest of them; the line for the open ground keeps the lightest.
        if (std::abs(v.position.z - 4.75f) < 1.1f && std::abs(v.position.x) <= 5)
            nearWall = std::min(nearWall, v.occlusion);
        if (v.position.z < -10) farAway = std::max(farAway, v.occlusion);
    }
    EXPECT_LT(nearWall, 0.85f);
    EXPECT_FLOAT_EQ(farAway, 1);
}

/// Corners of a built mesh on faces looking up.
std::size_t UpwardCorners(const std::vector<LevelMeshPart>& parts) {
    std::size_t corners = 0;
    for (const LevelMeshPart& part : parts)
        for (const MeshVertex& v : part.mesh->vertices()) corners += v.normal.y > 0.99f ? 1 : 0;
    return corners;
}

// A tank's lid open to the sky is one fan of triangles; with a crate standing on it the lid is cut
// into cells, so the shade round the crate's foot shows.
TEST(LevelSurfaces, ALidOpenToTheSkyIsNotCutUpButOneInShadeIs) {
    const StaticShape tank = test::Shape(ShapeKind::Cylinder, {0, 1.5f, 0}, {6, 3, 6});
    // The tank's top is at 1.5 + 1.5 = 3 and the crate's underside at 3.6 - 0.6 = 3, so the crate
    // rests on the lid.
    const StaticShape crate = test::Box({0, 3.6f, 0}, {1.2f, 1.2f, 1.2f});
    const SurfaceTextures untextured;
    const std::vector<StaticShape> open{tank}, shaded{tank, crate};
    const OcclusionBaker openBaker(open), shadedBaker(shaded);
    LevelMeshBuilder openBuilder(openBaker, untextured), shadedBuilder(shadedBaker, untextured);
    openBuilder.Add(tank);
    // Only the tank is added here as well; the crate is known to the baker alone. The extra upward
    // corners counted below therefore belong to the lid and not to the crate's top.
    shadedBuilder.Add(tank);
    // A fan has one triangle per side with three corners each, and the corners are not shared
    // between triangles.
    EXPECT_EQ(UpwardCorners(openBuilder.Finish()), 3u * LevelGeometry::kCylinderSides);
    EXPECT_GT(UpwardCorners(shadedBuilder.Finish()), 3u * LevelGeometry::kCylinderSides);
}

/// Bounds of a shape's corners.
std::pair<glm::vec3, glm::vec3> Bounds(const StaticShape& shape) {
    const glm::quat turn = Transform::Euler(shape.eulerAngles);
    glm::vec3 low(1e9f), high(-1e9f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sign on x, y and z: i = 5 is binary 101 and gives (+,
        // -, +), so the loop visits all eight corners.
        const glm::vec3 corner =
            shape.size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        low = glm::min(low, shape.position + turn * corner);
        high = glm::max(high, shape.position + turn * corner);
    }
    return {low, high};
}

TEST(LevelSurfaces, DressingStaysOnItsBlockAndTheDoorKeepsClearOfTheGlass) {
    LevelData level;
    // Turned by 90 degrees, the 2.5 by 6 footprint lies with its long side on x, covering x from 2
    // to 8 and z from 3.75 to 6.25. This is why the test compares Bounds and not the raw sizes.
    const StaticShape container =
        Tagged(test::Shape(ShapeKind::Box, {5, 1.3f, 5}, {2.5f, 2.6f, 6}, {0, 90, 0}), SurfaceTag::Metal,
               ShapeStyle::Container);
    const StaticShape building =
        Tagged(test::Box({20, 4, 20}, {16, 8, 12}), SurfaceTag::Concrete, ShapeStyle::Building);
    // The building's front wall is at z = 20 - 6 = 14. The pane lies against it from z = 13.9 to
    // 14 and covers x from 18.8 to 21.2.
    StaticShape pane = Tagged(test::Box({20, 2.2f, 13.95f}, {2.4f, 1.4f, 0.1f}), SurfaceTag::Glass);
    level.shapes = {container, building, pane};
    for (const StaticShape& block : {container, building}) {
        // Dressing a building also needs the level, because that is where the pane its door must
        // avoid is found.
        const auto pieces = block.style == ShapeStyle::Container ? LevelDressing::Container(block)
                                                                 : LevelDressing::Building(block, level);
        ASSERT_GE(pieces.size(), 4u);
        const auto [low, high] = Bounds(block);
        for (const StaticShape& piece : pieces) {
            const auto [pieceLow, pieceHigh] = Bounds(piece);
            // A piece may stand out from its block by less than 0.1 on each side, which leaves
            // room for thin trim on the surface.
            EXPECT_TRUE(glm::all(glm::greaterThan(pieceLow, low - 0.1f)) &&
                        glm::all(glm::lessThan(pieceHigh, high + 0.1f)))
                << "a piece stands off its block";
        }
    }
    // The building faces the middle of the map with its -Z wall, where the pane is: the door is
    // beside the pane, not behind it.
    const auto [paneLow, paneHigh] = Bounds(pane);
    for (const StaticShape& piece : LevelDressing::Building(building, level)) {
        const auto [low, high] = Bounds(piece);
        EXPECT_LT(low.z, 14.1f) << "on the wall facing the middle";
        // Each piece has to lie wholly to one side of the pane along x, whatever its height, so
        // even one above or below the glass may not overlap 18.8 to 21.2.
        EXPECT_TRUE(high.x < paneLow.x || low.x > paneHigh.x) << "clear of the glass";
    }
    EXPECT_EQ(LevelDressing::WindowFrame(pane).size(), 5u) << "four bars and a sill";
}

}  // namespace
}  // namespace engine
