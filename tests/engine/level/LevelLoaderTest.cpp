/*
 * Checks how level JSON turns into LevelData. Load takes a path and Parse takes the text plus a
 * file name that labels its errors. Both return a result that tests true when a level came out and
 * otherwise carries an error string, so the tests assert the result before dereferencing its
 * level. The accepting tests compare parsed fields and what omitted keys leave behind. A table of
 * broken inputs then pins the wording of the messages, and the last tests cover the limits on
 * nesting and size and a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/level/LevelLoader.h"

namespace {

using engine::LevelLoader;

// VASK_ASSETS overrides the root. When it is unset the path is relative, "assets/levels/...", and
// so depends on the directory the tests run in.
std::string AssetPath(const std::string& relative) {
    const char* assets = std::getenv("VASK_ASSETS");
    return std::string(assets ? assets : "assets") + "/" + relative;
}

TEST(LevelLoader, ShippedArenaLoads) {
    const auto result = LevelLoader::Load(AssetPath("levels/test_arena.json"));
    // This has to be an ASSERT: it returns from the test on failure, before the next line
    // dereferences a level that was never produced. The loader's own message is printed with it.
    ASSERT_TRUE(result) << result.error;
    const engine::LevelData& level = *result.level;
    EXPECT_EQ(level.name, "Test Arena");
    // The counts, names and sizes here are those of the shipped arena file, so an edit to that
    // level has to be matched in this test.
    EXPECT_EQ(level.teamASpawns.size(), 5u);
    EXPECT_EQ(level.teamBSpawns.size(), 5u);
    EXPECT_FALSE(level.cover.empty());
    const engine::Marker* zone = level.FindMarker("objective_centre");
    // FindMarker hands back a pointer, null when no marker has the name, hence the null check
    // before its fields are read and the unknown name tried at the end.
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->kind, engine::MarkerKind::Objective);
    EXPECT_EQ(zone->size, glm::vec3(4, 3, 4));
    EXPECT_EQ(level.FindMarker("no_such_marker"), nullptr);
}

// Mixes the ways a value can be written: colours as names and as number triples, lights of two
// types with different keys, and shapes that either spell out or omit their optional fields.
TEST(LevelLoader, ReadsEveryFieldKind) {
    const auto result = LevelLoader::Parse(R"({
        "name": "mini", "sky": "navy", "fog": {"color": [0.1, 0.2, 0.3], "start": 5, "end": 50},
        "ramps": [{"position": [1, 2, 3], "size": [2, 1, 4], "rotation": [0, 90, 0],
                   "material": {"color": "red", "texture": "planks_2", "textureScale": 1.5}, "surface": "wood",
                   "style": "container"}],
        "cylinders": [{"position": [0, 1, 0], "radius": 0.5, "height": 2}],
        "enemySpawns": [{"position": [4, 0, 4], "yaw": -90}],
        "lights": [{"type": "point", "color": "white", "intensity": 2, "position": [0, 3, 0], "range": 8},
                   {"type": "directional", "color": "white", "intensity": 1, "direction": [0, -2, 0]}]
    })",
                                           "mini.json");
    ASSERT_TRUE(result) << result.error;
    const engine::LevelData& level = *result.level;
    // Ramps and cylinders land in one list. The ramp is at index 0 and the cylinder at index 1,
    // which the checks below rely on.
    ASSERT_EQ(level.shapes.size(), 2u);
    const engine::StaticShape& ramp = level.shapes[0];
    EXPECT_EQ(ramp.kind, engine::ShapeKind::Ramp);
    EXPECT_EQ(ramp.eulerAngles, glm::vec3(0, 90, 0));
    EXPECT_EQ(ramp.material.texture, "planks_2");
    EXPECT_FLOAT_EQ(ramp.material.textureScale, 1.5f);
    EXPECT_EQ(ramp.style, engine::ShapeStyle::Container);
    // The cylinder gives no style and no surface, so it shows what a shape gets by default: Plain
    // here and Untagged further down.
    EXPECT_EQ(level.shapes[1].style, engine::ShapeStyle::Plain);
    EXPECT_EQ(ramp.surface, engine::SurfaceTag::Wood);
    // A cylinder's size is stored as its full extent: radius 0.5 becomes 2 * 0.5 = 1 along x and
    // z, and height 2 goes to y.
    EXPECT_EQ(level.shapes[1].size, glm::vec3(1, 2, 1));
    EXPECT_EQ(level.shapes[1].surface, engine::SurfaceTag::Untagged);
    EXPECT_FLOAT_EQ(level.enemySpawns[0].yaw, -90);
    EXPECT_FLOAT_EQ(level.fog->end, 50);
    // Directions are normalised on reading: [0, -2, 0] has length 2, so it comes out as (0, -1,
    // 0).
    EXPECT_EQ(level.lights[1].direction, glm::vec3(0, -1, 0));
    EXPECT_FLOAT_EQ(level.lights[0].range, 8);
    // Keys left out of the text stay unset instead of being filled with a value, so whoever uses
    // the level can tell "not given" from a colour that was chosen.
    EXPECT_FALSE(level.ambient) << "the renderer's defaults hold";
    EXPECT_FALSE(level.skyHorizonColor);
    EXPECT_FALSE(level.cloudColor);
}

// The sky key takes two forms. The test above gives it a bare colour; here it is an object, whose
// top becomes skyColor while the other entries fill separate fields.
TEST(LevelLoader, ReadsTheSkyAsAColourOrItsWholeLook) {
    const auto result = LevelLoader::Parse(R"({"name": "dusk",
        "sky": {"top": "navy", "horizon": [0.9, 0.6, 0.4], "cloudiness": 0.8, "clouds": [0.8, 0.5, 0.45]},
        "ambient": {"sky": [0.4, 0.4, 0.5], "ground": "brown"}})",
                                           "dusk.json");
    ASSERT_TRUE(result) << result.error;
    const engine::LevelData& level = *result.level;
    EXPECT_EQ(level.skyColor, glm::vec3(0.1f, 0.12f, 0.35f));
    // Vector equality has no tolerance, so 0.9 read from the text has to become exactly the float
    // that the literal 0.9f is.
    EXPECT_EQ(level.skyHorizonColor, glm::vec3(0.9f, 0.6f, 0.4f));
    EXPECT_FLOAT_EQ(level.cloudiness, 0.8f);
    EXPECT_EQ(level.cloudColor, glm::vec3(0.8f, 0.5f, 0.45f));
    ASSERT_TRUE(level.ambient);
    EXPECT_EQ(level.ambient->sky, glm::vec3(0.4f, 0.4f, 0.5f));
    EXPECT_EQ(level.ambient->ground, glm::vec3(0.45f, 0.3f, 0.15f));
}

// One row of the table below. Both members point at string literals, so a row owns nothing and can
// be copied freely.
struct BrokenLevel {
    const char* text;
    const char* error;  ///< a fragment of the expected message
};

// Adds nothing to the base class; it ties the row type to a suite name so that TEST_P can read the
// current row through GetParam.
class LevelLoaderRejects : public testing::TestWithParam<BrokenLevel> {};

TEST_P(LevelLoaderRejects, WithFileAndField) {
    const auto result = LevelLoader::Parse(GetParam().text, "arena.json");
    ASSERT_FALSE(result);
    // A search instead of an equality lets a row quote only the part that matters, such as the
    // start of a long list of allowed names.
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the message opens with the file name passed to Parse.
    EXPECT_EQ(result.error.rfind("arena.json: ", 0), 0u) << result.error;
}

// Messages locate the fault by a path with indices from 0: the first row has a good box followed
// by one of size -1, so it expects boxes[1].size. The 1e39 row is valid JSON but beyond the
// largest float, about 3.4e38, and must be caught by the range check. Allowed and required keys
// depend on the type or kind: range is missing on a point light but unknown on a directional one,
// and an objective marker needs a size while the pickup rows get as far as the duplicate name
// without one.
INSTANTIATE_TEST_SUITE_P(
    BrokenInputs, LevelLoaderRejects,
    testing::Values(
        BrokenLevel{R"({"name": "a", "boxes": [{"position": [0, 0, 0], "size": [1, 1, 1]},
                     {"position": [0, 0, 0], "size": [1, -1, 1]}]})",
                    "arena.json: boxes[1].size: expected 3 positive numbers"},
        BrokenLevel{R"({"name": "a", "boxes": [{"position": [0, 0, 0], "size": [1, 1]}]})",
                    "boxes[0].size: expected 3 positive numbers"},
        BrokenLevel{R"({"name": "a", "boxes": [{"position": [1e39, 0, 0], "size": [1, 1, 1]}]})",
                    "boxes[0].position: expected 3 numbers from -10000 to 10000"},
        BrokenLevel{R"({"name": "a", "boxes": [{"position": [0, 0, 0]}]})", "boxes[0].size: missing"},
        BrokenLevel{R"({"boxes": []})", "arena.json: name: missing"},
        BrokenLevel{R"({"name": ""})", "name: expected a non-empty string"},
        BrokenLevel{R"({"name": "a", "colour": "red"})", "arena.json: colour: unknown key"},
        BrokenLevel{R"({"name": "a", "boxes": [{"position": [0, 0, 0], "size": [1, 1, 1], "colour": 1}]})",
                    "boxes[0].colour: unknown key"},
        BrokenLevel{
            R"({"name": "a", "boxes": [{"position": [0, 0, 0], "size": [1, 1, 1], "surface": "Metal"}]})",
            "boxes[0].surface: expected a surface tag"},
        BrokenLevel{R"({"name": "a", "boxes": [{"position": [0, 0, 0], "size": [1, 1, 1],
                     "material": {"color": "red", "texture": "../../etc/passwd"}}]})",
                    "boxes[0].material.texture: expected a name"},
        BrokenLevel{
            R"({"name": "a", "boxes": [{"position": [0, 0, 0], "size": [1, 1, 1], "style": "tower"}]})",
            "boxes[0].style: expected one of \"plain\", \"container\", \"building\""},
        BrokenLevel{R"({"name": "a", "boxes": [{"position": [0, 0, 0], "size": [1, 1, 1],
                     "material": {"color": "red", "textureScale": 0}}]})",
                    "boxes[0].material.textureScale: expected a positive number"},
        BrokenLevel{R"({"name": "a", "sky": "pinkish"})", "sky: expected one of \"white\""},
        BrokenLevel{R"({"name": "a", "sky": [0.5, 2, 0.5]})", "sky: expected 3 numbers from 0 to 1"},
        BrokenLevel{R"({"name": "a", "sky": {"top": "navy", "cloudiness": 1.5}})",
                    "sky.cloudiness: expected a number from 0 to 1"},
        BrokenLevel{R"({"name": "a", "sky": {"sun": "white"}})", "sky.sun: unknown key"},
        BrokenLevel{R"({"name": "a", "ambient": {"sky": "white"}})", "ambient.ground: missing"},
        BrokenLevel{R"({"name": "a", "ramps": [{"position": [0, 0, 0], "size": [1, 1, 1],
                     "material": {"texture": "x"}}]})",
                    "ramps[0].material.color: missing"},
        BrokenLevel{R"({"name": "a", "cylinders": [{"position": [0, 0, 0], "radius": 0, "height": 1}]})",
                    "cylinders[0].radius: expected a positive number"},
        BrokenLevel{R"({"name": "a", "teamASpawns": [{"position": [0, 0, 0], "yaw": "north"}]})",
                    "teamASpawns[0].yaw: expected a number from -360 to 360"},
        BrokenLevel{R"({"name": "a", "cover": [{"position": [0, 0, 0]}]})", "cover[0].facing: missing"},
        BrokenLevel{
            R"({"name": "a", "markers": [{"name": "zone", "kind": "objective", "position": [0, 0, 0]}]})",
            "markers[0].size: missing"},
        BrokenLevel{R"({"name": "a", "markers": [{"name": "p", "kind": "ammo", "position": [0, 0, 0]}]})",
                    "markers[0].kind: expected one of \"objective\", \"companionSpawn\", \"pickup\""},
        BrokenLevel{R"({"name": "a", "markers": [{"name": "p", "kind": "pickup", "position": [0, 0, 0]},
                     {"name": "p", "kind": "pickup", "position": [1, 0, 0]}]})",
                    "markers[1].name: duplicate marker name"},
        BrokenLevel{R"({"name": "a", "lights": [{"type": "point", "color": "white", "intensity": 1,
                     "position": [0, 0, 0]}]})",
                    "lights[0].range: missing"},
        BrokenLevel{R"({"name": "a", "lights": [{"type": "directional", "color": "white", "intensity": 1,
                     "direction": [0, -1, 0], "range": 4}]})",
                    "lights[0].range: unknown key"},
        BrokenLevel{R"({"name": "a", "lights": [{"type": "directional", "color": "white", "intensity": 1,
                     "direction": [0, 0, 0]}]})",
                    "lights[0].direction: expected a non-zero direction"},
        BrokenLevel{R"({"name": "a", "lights": [{"type": "spot"}]})", "lights[0].type: expected one of"},
        BrokenLevel{R"({"name": "a", "fog": {"color": "grey", "start": 50, "end": 10}})",
                    "fog.end: expected a distance beyond fog start"},
        BrokenLevel{R"({"name": "a", "boxes": {}})", "boxes: expected an array"},
        BrokenLevel{R"({"name": "a", "boxes": [7]})", "boxes[0]: expected an object"},
        BrokenLevel{R"([1, 2, 3])", "arena.json: expected an object"},
        BrokenLevel{R"({"name": "a",)", "arena.json: invalid JSON: parse error"},
        BrokenLevel{"", "invalid JSON"}));

TEST(LevelLoader, RefusesDeepNestingWithoutRecursing) {
    // The brackets balance, so the text is well-formed JSON and depth is the only reason to refuse
    // it. A reader that called itself once per bracket would run out of stack at a million levels.
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    EXPECT_EQ(LevelLoader::Parse(deep, "deep.json").error, "deep.json: nested deeper than 16 levels");

    // Two hundred levels would not trouble the stack, so this shows that the limit of 16 itself is
    // enforced, also for nesting that begins under a normal key.
    const std::string inLevel =
        R"({"name": "a", "boxes": )" + std::string(200, '[') + std::string(200, ']') + "}";
    EXPECT_EQ(LevelLoader::Parse(inLevel, "deep.json").error, "deep.json: nested deeper than 16 levels");
}

TEST(LevelLoader, RefusesHugeInputAndMissingFiles) {
    // One byte over the limit. Blanks alone are not valid JSON either, so getting the size message
    // shows that the length is checked before the text is parsed. The number in the message is
    // written out, so a change to kMaxBytes needs a change here.
    const std::string huge(LevelLoader::kMaxBytes + 1, ' ');
    EXPECT_EQ(LevelLoader::Parse(huge, "huge.json").error, "huge.json: larger than 4194304 bytes");

    const auto missing = LevelLoader::Load(AssetPath("levels/no_such_level.json"));
    // The message begins with the bare file name although Load was given a longer path with
    // directories in front.
    EXPECT_EQ(missing.error.rfind("no_such_level.json: cannot read", 0), 0u) << missing.error;
}

}  // namespace
