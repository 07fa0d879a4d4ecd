/*
 * Draws small scenes with the real OpenGL renderer in an offscreen window and checks the pixels
 * that come out. SetUp creates the context and hands the renderer to the Engine; a test then adds
 * a camera, boxes and lights, and Frame() runs one engine frame and returns the captured picture.
 * Displayed turns an amount of linear light into the brightness to expect on screen, and
 * WallColumn turns a place on the wall into the pixel column to look at. Quality levels and
 * anti-aliasing are switched on the same renderer between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

#include "engine/render/GLRenderer.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Decals.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GLMeshPrograms.h"

// The system's GL driver keeps allocations until exit and is unloaded before the leak check, so
// its blocks cannot be told from ours; leaks are checked by the headless renderer tests instead.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer looks this function up by its plain C name when the program starts.
    return "detect_leaks=0";
}

namespace engine {
namespace {

using test::MakeBox;
using test::MakeCamera;

constexpr int kWidth = 160, kHeight = 120;
const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

bool Near(const glm::vec4& pixel, const glm::vec4& expected) {
    // Compares red, green and blue within 0.1 each; alpha is left out.
    return glm::all(glm::lessThan(glm::abs(glm::vec3(pixel) - glm::vec3(expected)), glm::vec3(0.1f)));
}

/// What a white lit surface receiving `light` (linear) shows on screen: the filmic curve, which
/// ends in the screen's gamma.
float Displayed(float light) {
    // Light below 0.004 is cut to zero and shows as black. The ambient 0.04 gives x = 0.036 and a
    // result of about 0.20; with a full sun on top, 1.04 gives about 0.85.
    const float x = std::max(light - 0.004f, 0.0f);
    return (x * (6.2f * x + 0.5f)) / (x * (6.2f * x + 1.7f) + 0.06f);
}
constexpr float kAmbient = 0.04f;  // the fixture's ambient 0.2 in linear light

/// A lit white wall facing the camera, 5 m ahead, wider than the view.
GameObject& MakeWall(glm::vec4 color = glm::vec4(1)) {
    // The box is one metre deep, so a centre at 5.5 puts its front face at z = 5, the distance
    // that WallColumn reckons with.
    GameObject& wall = MakeBox({0, 0, 5.5f}, color, 0, true);
    wall.transform().SetLocalScale({20, 20, 1});
    return wall;
}

/// Pixel column where a point `x` metres right of centre on the wall 5 m ahead shows.
int WallColumn(float x) {
    // Half of a 60 degree vertical view, widened by the 4:3 picture, is 5 * 0.577 * 1.333 = 3.85 m
    // at the wall. A point 2 m to the right then shows in column 80 + 41 = 121.
    const float halfWidth = 5 * std::tan(glm::radians(30.0f)) * kWidth / kHeight;
    return static_cast<int>(kWidth / 2 + x / halfWidth * kWidth / 2);
}

class GLRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The same tests run once more on the phones' API: VASK_GL=es3 (a second CTest run) asks
        // for an OpenGL ES 3.0 context.
        const char* api = std::getenv("VASK_GL");
        auto gl = GLRenderer::Create({.width = kWidth,
                                      .height = kHeight,
                                      .resizable = false,
                                      .vsync = false,
                                      .offscreen = true,
                                      .gles = api != nullptr && std::string_view(api) == "es3"},
                                     &error);
        // When VASK_GL is set, the run was asked for on purpose and a missing context is a
        // failure. Without it, a machine that has no OpenGL skips the tests.
        if (!gl && api) FAIL() << "no OpenGL ES 3.0 context under SDL's offscreen driver: " << error;
        if (!gl) GTEST_SKIP() << "no OpenGL context under SDL's offscreen driver: " << error;
        // The engine takes over the renderer here; the pointer kept in the fixture is only
        // borrowed.
        renderer = &static_cast<GLRenderer&>(engine.AddKit<Renderer>(std::move(gl)));
        // Equal light from sky and ground gives surfaces the same ambient share whichever way they
        // face, which the fixed kAmbient relies on.
        renderer->settings().ambientSkyColor = renderer->settings().ambientGroundColor = glm::vec3(0.2f);
    }

    /// Draw one frame and return it as presented.
    const PixelImage& Frame() {
        // The capture has to be asked for before the frame runs, since that frame is the one to be
        // kept.
        renderer->RequestFrameCapture();
        engine.RunFrame();
        return *renderer->capturedFrame();
    }
    glm::vec4 Centre() { return Frame().Pixel(kWidth / 2, kHeight / 2); }

    Engine engine{EngineConfig{.seed = 1, .fixedFrameDelta = 1.0 / 60}};
    GLRenderer* renderer = nullptr;
};

TEST_F(GLRendererTest, ContextComesUpOffscreenAtTheWindowSize) {
    EXPECT_EQ(renderer->screenSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_EQ(renderer->sceneTargetSize(), glm::ivec2(kWidth, kHeight));
    const PixelImage& frame = Frame();
    EXPECT_EQ(frame.width, kWidth);
    EXPECT_EQ(frame.height, kHeight);
}

// A mesh program variant is compiled only when a batch first needs it, so a broken combination
// would show only in the quality or the scene that draws with it: every one compiles, each under
// a number of its own.
TEST_F(GLRendererTest, EveryMeshShadingVariantCompiles) {
    // Compiles its programs on the context that SetUp created, apart from those the renderer
    // holds.
    GLMeshPrograms programs;
    std::set<int> indices;
    using Shadows = MeshShading::Shadows;
    for (bool lit : {false, true})
        for (bool surfaced : {false, true})
            for (bool fog : {false, true})
                for (Shadows shadows : {Shadows::None, Shadows::Hard, Shadows::Soft})
                    for (bool perCorner : {false, true}) {
                        const MeshShading shading{.lit = lit,
                                                  .surfaced = surfaced,
                                                  .fog = fog,
                                                  .shadows = shadows,
                                                  .perCorner = perCorner};
                        EXPECT_NE(programs.Get(shading), nullptr) << shading.Defines();
                        indices.insert(shading.Index());
                    }
    // The loops go through 2 * 2 * 2 * 3 * 2 = 48 combinations. The set drops repeated numbers, so
    // a full count shows that no two share one, and the check on the largest shows that the
    // numbering has no gaps.
    EXPECT_EQ(indices.size(), static_cast<std::size_t>(MeshShading::kVariants));
    EXPECT_EQ(*indices.rbegin(), MeshShading::kVariants - 1);
}

TEST_F(GLRendererTest, RedUnlitBoxInFrontOfTheCameraIsRedAtTheCentreOnly) {
    MakeCamera().clearFlags = CameraClear::Sky;
    EXPECT_FALSE(Near(Centre(), kRed)) << "a frame without the box must fail the check";
    MakeBox({0, 0, 4}, kRed);
    const PixelImage& frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kWidth / 2, kHeight / 2), kRed));
    EXPECT_FALSE(Near(frame.Pixel(2, 2), kRed)) << "the sky stays around a small box";
}

TEST_F(GLRendererTest, BoxToTheRightOfTheCameraShowsOnTheRight) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    // The front face, at z = 3.5, reaches from x = 1 to x = 2 and covers about columns 109 to 139,
    // so the pixel at three quarters of the width, 120, falls on it.
    MakeBox({1.5f, 0, 4}, kRed);
    const PixelImage& frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kWidth * 3 / 4, kHeight / 2), kRed)) << "+X is right on screen";
    EXPECT_FALSE(Near(frame.Pixel(kWidth / 4, kHeight / 2), kRed));
}

TEST_F(GLRendererTest, WeaponCameraDrawsOverANearerWorldObject) {
    constexpr int kWeaponLayer = 9;
    Camera& world = MakeCamera();
    // The two masks complete each other: this camera leaves out the weapon layer and the other one
    // draws nothing else.
    world.cullingMask = ~(1u << kWeaponLayer);
    Camera& weapon = MakeCamera({0, 0, 0}, 1);
    // Keeps the picture of the world but forgets its depths. Otherwise the green box at z = 2
    // would hide the red one behind it at z = 3.
    weapon.clearFlags = CameraClear::DepthOnly;
    weapon.cullingMask = 1u << kWeaponLayer;
    weapon.fieldOfView = 30;
    MakeBox({0, 0, 2}, kGreen).transform().SetLocalScale({4, 4, 1});
    MakeBox({0, 0, 3}, kRed, kWeaponLayer);
    EXPECT_TRUE(Near(Centre(), kRed));
    EXPECT_TRUE(Near(Frame().Pixel(4, kHeight / 2), kGreen))
        << "the world shows around the narrow weapon view";
}

TEST_F(GLRendererTest, DirectionalLightBrightensTheFaceItShinesOn) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    MakeBox({0, 0, 3}, glm::vec4(1), 0, true);
    GameObject& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>(LightType::Directional, glm::vec3(1), 1.0f);
    const float facing = Centre().g;  // travelling +Z: straight onto the face the camera sees
    // Half a turn makes the light travel along -Z, onto the far side of the box.
    sun.transform().SetEulerAngles({0, 180, 0});
    const float away = Centre().g;
    // The two expected values are about 0.85 and 0.20. The light is added before the curve is
    // applied; adding the displayed values instead would come to more than 1.
    EXPECT_NEAR(facing, Displayed(kAmbient + 1), 0.02f) << "ambient and sun add up in linear light";
    EXPECT_NEAR(away, Displayed(kAmbient), 0.02f) << "only ambient light is left";
}

TEST_F(GLRendererTest, APointLightLightsWhatIsInItsRangeWhateverOrderTheLightsComeIn) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    MakeBox({-1.2f, 0, 3}, glm::vec4(1), 0, true);
    MakeBox({1.2f, 0, 3}, glm::vec4(1), 0, true);
    GameObject& lamp = GameObject::Create("Lamp");
    // The lamp hangs one metre in front of the left box. The nearest point of the right box is 1.9
    // m across and 1 m ahead, about 2.15 m away and so past the range of 2.
    lamp.transform().SetPosition({-1.2f, 0, 1.5f});
    lamp.AddComponent<Light>(LightType::Point, glm::vec3(1), 1.0f).range = 2;
    const auto left = [this] { return Frame().Pixel(kWidth / 4, kHeight / 2).g; };
    const auto right = [this] { return Frame().Pixel(kWidth * 3 / 4, kHeight / 2).g; };
    EXPECT_GT(left(), 0.3f);
    // Ambient light alone shows as about 0.20, so this bound leaves almost no room for light from
    // the lamp.
    EXPECT_LT(right(), 0.25f) << "the right box is out of the lamp's range";

    // A dim sun after the lamp in the light list shines on both boxes; the lamp still adds only
    // to the left one.
    GameObject::Create("Sun").AddComponent<Light>(LightType::Directional, glm::vec3(1), 0.4f);
    const float sunlit = right();
    EXPECT_NEAR(sunlit, Displayed(kAmbient + 0.4f), 0.02f) << "ambient and the sun";
    EXPECT_GT(left(), sunlit + 0.05f);
}

/// The wall of MakeWall cut into half-metre cells, as level geometry is: what is lit at the
/// corners has corners to be lit at.
GameObject& MakeCellWall() {
    constexpr int kCells = 40;
    // Forty cells of half a metre make 20 m, the width of MakeWall's box, and kHalf centres them
    // on the view.
    constexpr float kCell = 0.5f, kHalf = kCells * kCell / 2;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Runs up to and including kCells, because 40 cells in a row need 41 corners. Neighbouring
    // cells share their vertices.
    for (int y = 0; y <= kCells; ++y)
        for (int x = 0; x <= kCells; ++x)
            vertices.push_back({.position = {x * kCell - kHalf, y * kCell - kHalf, 5},
                                .normal = {0, 0, -1},
                                .uv = {x * kCell, y * kCell}});
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            // `b` is the next corner in the row and `c` the one above, a full row of 41 further
            // on. The first cell of the second row has a = 41, b = 42, c = 82 and d = 83.
            const std::uint32_t a = y * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});  // facing the camera, down -z
        }
    Material material;
    material.lit = true;
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(vertices), std::move(indices)), material);
    return wall;
}

// HIGH lights every pixel; LOW lights the corners and blends across the cells between them.
TEST_F(GLRendererTest, APointLightsRangeEndsWhereItsFalloffSaysInEveryPixelOrAtTheCorners) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    MakeCellWall();
    // At LOW the second point takes its light from the corners of its cell, which spans x = 3.0 to
    // 3.5. The nearest of them is 3.16 m from the lamp, already past the range of 3, so blending
    // between them adds nothing either.
    const int inside = WallColumn(1.1f), beyond = WallColumn(3.2f);  // 1.5 m and 3.35 m from the lamp
    GameObject& lamp = GameObject::Create("Lamp");
    lamp.transform().SetPosition({0, 0, 4});  // a metre off the wall
    Light& light = lamp.AddComponent<Light>(LightType::Point, glm::vec3(1), 4.0f);
    light.range = 3;
    for (const int level : {QualitySettings::kHigh, QualitySettings::kLow}) {
        SCOPED_TRACE(level);
        renderer->SetQualityLevel(level);
        // Switching the lamp off and on within one level compares like with like, so whatever else
        // the level changes drops out.
        light.SetEnabled(false);
        // Kept by value, as the picture must outlast the next call to Frame().
        const PixelImage dark = Frame();
        light.SetEnabled(true);
        const PixelImage lit = Frame();
        EXPECT_GT(lit.Pixel(inside, kHeight / 2).g, dark.Pixel(inside, kHeight / 2).g + 0.2f);
        EXPECT_EQ(lit.Pixel(beyond, kHeight / 2), dark.Pixel(beyond, kHeight / 2))
            << "just beyond the range the lamp adds nothing at all";
    }
}

TEST_F(GLRendererTest, AWarmLampBesideAWallTintsItWithoutBlowingItOutToWhite) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    MakeWall({0.62f, 0.6f, 0.56f, 1});
    GameObject::Create("Sun").AddComponent<Light>(LightType::Directional, glm::vec3(1, 0.93f, 0.8f), 1.15f);
    GameObject& lamp = GameObject::Create("Lamp");
    // Only 0.3 m from the wall, so the centre pixel gets the lamp at close to its strongest.
    lamp.transform().SetPosition({0, 0, 4.7f});
    lamp.AddComponent<Light>(LightType::Point, glm::vec3(1, 0.78f, 0.5f), 2.2f).range = 10;
    const glm::vec4 nearest = Centre();
    // Blue is the weakest part of both lights, so it would be the last to reach white.
    EXPECT_LT(nearest.b, 0.9f) << "not white";
    EXPECT_GT(nearest.r, nearest.b + 0.1f) << "the lamp's warm colour shows";
}

TEST_F(GLRendererTest, AntiAliasingSoftensAHardEdge) {
    Camera& camera = MakeCamera();
    camera.clearFlags = CameraClear::SolidColor;
    // Against black, the red value goes from 0 outside the box to 1 inside, and whatever lies
    // between is a softened edge.
    camera.backgroundColor = {0, 0, 0, 1};
    // Turned by 30 degrees so that the edges cut across pixels; upright edges could fall between
    // them and leave nothing to soften.
    MakeBox({0, 0, 4}, kRed).transform().SetEulerAngles({0, 0, 30});
    // Not LOW, where the picture is drawn smaller and scaled up, which can blend edges without any
    // anti-aliasing.
    renderer->SetQualityLevel(QualitySettings::kMedium);
    const auto softened = [this](AntiAliasing method) {
        renderer->SetAntiAliasingMethod(method);
        const PixelImage& frame = Frame();
        int between = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (const float r = frame.Pixel(x, y).r; r > 0.15f && r < 0.85f) ++between;
        return between;
    };
    EXPECT_EQ(softened(AntiAliasing::None), 0) << "a hard edge has only red and black";
    for (AntiAliasing method : {AntiAliasing::Fxaa, AntiAliasing::Msaa})
        EXPECT_GT(softened(method), 40) << "method " << static_cast<int>(method);
}

TEST_F(GLRendererTest, TheSkyShowsTheSunsDiscWhereTheSunIs) {
    Camera& camera = MakeCamera();
    RenderSettings& sky = renderer->settings();
    // One colour from top to horizon and no clouds leave red at a low level all over, so a bright
    // pixel can only be the disc.
    sky.skyTopColor = sky.skyHorizonColor = {0.1f, 0.2f, 0.4f};
    sky.cloudiness = 0;
    GameObject& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>(LightType::Directional, glm::vec3(1), 1.0f);
    const glm::vec3 towardsSun = glm::normalize(glm::vec3(0.3f, 0.25f, 1));
    // The light travels away from the sun, so the object faces opposite to the direction in which
    // the disc is seen.
    sun.transform().LookAt(-towardsSun);
    // A point 100 m out in that direction gives the pixel where the disc should be.
    const glm::vec3 at = camera.WorldToScreenPoint(towardsSun * 100.0f, {kWidth, kHeight});
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    EXPECT_GT(Frame().Pixel(x, y).r, 0.95f) << "the disc";
    EXPECT_LT(Frame().Pixel(x - 25, y).r, 0.6f) << "the sky beside it";
    sun.transform().LookAt(towardsSun);  // now behind the camera
    EXPECT_LT(Frame().Pixel(x, y).r, 0.6f);
}

TEST_F(GLRendererTest, MarksDarkenTheSurfaceTheyLieOn) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    // This wall is unlit white, so dark pixels come from the marks and not from missing light.
    MakeBox({0, 0, 5.5f}, glm::vec4(1)).transform().SetLocalScale({20, 20, 1});
    Decals::Add(DecalKind::BulletHole, {0, 0, 5}, {0, 0, -1}, 1.5f);
    Decals::Add(DecalKind::Scorch, {2, 0, 5}, {0, 0, -1}, 1.5f);
    const PixelImage& frame = Frame();
    EXPECT_LT(frame.Pixel(kWidth / 2, kHeight / 2).r, 0.3f) << "the hole's dark core";
    EXPECT_LT(frame.Pixel(WallColumn(2), kHeight / 2).r, 0.4f) << "the scorch";
    // The hole is 1.5 m across and reaches 0.75 m to the left of centre, so a point at -2.5 m is
    // well clear of it.
    EXPECT_GT(frame.Pixel(WallColumn(-2.5f), kHeight / 2).r, 0.95f) << "the wall around them";
}

TEST_F(GLRendererTest, ABlobShadowShadesTheGroundUnderAFigureAtLowQuality) {
    MakeCamera({0, 3, 0}).transform().SetEulerAngles({90, 0, 0});  // looking straight down
    // The top of this floor lies at y = 0, where the figure stands, three metres below the camera.
    MakeBox({0, -0.5f, 0}, glm::vec4(1)).transform().SetLocalScale({20, 1, 20});
    GameObject& figure = GameObject::Create("Figure");
    figure.AddComponent<BlobShadow>();
    renderer->SetQualityLevel(QualitySettings::kLow);
    EXPECT_LT(Centre().r, 0.5f);
    // The scene has no light in it, so the quality level alone decides whether the blob is drawn.
    renderer->SetQualityLevel(QualitySettings::kHigh);
    EXPECT_GT(Centre().r, 0.95f) << "the sun's own shadows stand in for it";
}
TEST_F(GLRendererTest, LowQualityDrawsTheSceneSmallerAndScalesItUp) {
    MakeCamera();
    MakeBox({0, 0, 4}, kRed);
    renderer->SetQualityLevel(QualitySettings::kLow);
    EXPECT_TRUE(Near(Centre(), kRed));
    // 0.6 of the window's 160 by 120. The size is read after Centre() has drawn a frame at the new
    // level.
    EXPECT_EQ(renderer->sceneTargetSize(), glm::ivec2(96, 72));
    EXPECT_EQ(Frame().width, kWidth) << "the picture still fills the window";
}

TEST_F(GLRendererTest, LinesAndOverlayDrawInTheirColours) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    LineRenderer& line = GameObject::Create("Tracer").AddComponent<LineRenderer>();
    const std::array<glm::vec3, 2> points{glm::vec3(-3, 0, 5), glm::vec3(3, 0, 5)};
    line.SetPositions(points);
    // At 5 m half a metre covers about ten pixels, so the centre pixel lies well within the line.
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = kGreen;
    const std::array<Vertex2D, 3> corner{Vertex2D{{0, 0}, {0, 0}, kRed}, Vertex2D{{40, 0}, {0, 0}, kRed},
                                         Vertex2D{{0, 40}, {0, 0}, kRed}};
    // The clip is 10 by 10 pixels in the corner. Pixel (15, 2) is inside the triangle, as 15 + 2
    // is less than 40, but outside the clip, so a red pixel there would mean that the clip was not
    // applied.
    renderer->PushClip({0, 0, 10, 10});
    renderer->DrawTriangles(corner, {});
    renderer->PopClip();
    const PixelImage& frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kWidth / 2, kHeight / 2), kGreen));
    EXPECT_TRUE(Near(frame.Pixel(2, 2), kRed));
    EXPECT_FALSE(Near(frame.Pixel(15, 2), kRed)) << "clipped away";
}

TEST_F(GLRendererTest, ScreenshotIsWrittenAsADecodablePng) {
    MakeCamera();
    MakeBox({0, 0, 4}, kRed);
    const auto path = std::filesystem::temp_directory_path() / "vask_render_screenshot_test.png";
    // A picture left by an earlier run would let the test pass without anything being written.
    std::filesystem::remove(path);
    renderer->RequestScreenshot(path.string());
    engine.RunFrame();
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds; `channels` receives the file's
    // own number and is not needed here.
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    // Row times width plus column, times four bytes, is the index of the red byte: (60 * 160 + 80)
    // * 4 = 38720. Green is the byte after it.
    const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_GT(pixels[centre], 230);
    EXPECT_LT(pixels[centre + 1], 25);
    stbi_image_free(pixels);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
