#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "engine/render/GLRenderer.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"

// The system's GL driver keeps allocations until exit and is unloaded before the leak check, so
// its blocks cannot be told from ours; leaks are checked by the headless renderer tests instead.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace engine {
namespace {

using test::MakeBox;
using test::MakeCamera;

constexpr int kWidth = 160, kHeight = 120;
const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

bool Near(const glm::vec4& pixel, const glm::vec4& expected) {
    return glm::all(glm::lessThan(glm::abs(glm::vec3(pixel) - glm::vec3(expected)), glm::vec3(0.1f)));
}

class GLRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto gl = GLRenderer::Create(
            {.width = kWidth, .height = kHeight, .resizable = false, .vsync = false, .offscreen = true},
            &error);
        if (!gl) GTEST_SKIP() << "no OpenGL context under SDL's offscreen driver: " << error;
        renderer = &static_cast<GLRenderer&>(engine.AddKit<Renderer>(std::move(gl)));
        renderer->settings().ambientSkyColor = renderer->settings().ambientGroundColor = glm::vec3(0.2f);
    }

    /// Draw one frame and return it as presented.
    const PixelImage& Frame() {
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
    MakeBox({1.5f, 0, 4}, kRed);
    const PixelImage& frame = Frame();
    EXPECT_TRUE(Near(frame.Pixel(kWidth * 3 / 4, kHeight / 2), kRed)) << "+X is right on screen";
    EXPECT_FALSE(Near(frame.Pixel(kWidth / 4, kHeight / 2), kRed));
}

TEST_F(GLRendererTest, WeaponCameraDrawsOverANearerWorldObject) {
    constexpr int kWeaponLayer = 9;
    Camera& world = MakeCamera();
    world.cullingMask = ~(1u << kWeaponLayer);
    Camera& weapon = MakeCamera({0, 0, 0}, 1);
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
    sun.transform().SetEulerAngles({0, 180, 0});
    const float away = Centre().g;
    EXPECT_GT(facing, 0.9f);
    EXPECT_LT(away, 0.4f) << "only ambient light is left";
}

TEST_F(GLRendererTest, APointLightLightsWhatIsInItsRangeWhateverOrderTheLightsComeIn) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    MakeBox({-1.2f, 0, 3}, glm::vec4(1), 0, true);
    MakeBox({1.2f, 0, 3}, glm::vec4(1), 0, true);
    GameObject& lamp = GameObject::Create("Lamp");
    lamp.transform().SetPosition({-1.2f, 0, 1.5f});
    lamp.AddComponent<Light>(LightType::Point, glm::vec3(1), 1.0f).range = 2;
    const auto left = [this] { return Frame().Pixel(kWidth / 4, kHeight / 2).g; };
    const auto right = [this] { return Frame().Pixel(kWidth * 3 / 4, kHeight / 2).g; };
    EXPECT_GT(left(), 0.3f);
    EXPECT_LT(right(), 0.25f) << "the right box is out of the lamp's range";

    // A dim sun after the lamp in the light list shines on both boxes; the lamp still adds only
    // to the left one.
    GameObject::Create("Sun").AddComponent<Light>(LightType::Directional, glm::vec3(1), 0.4f);
    const float sunlit = right();
    EXPECT_NEAR(sunlit, 0.56f, 0.06f) << "ambient and the sun";
    EXPECT_GT(left(), sunlit + 0.15f);
}
TEST_F(GLRendererTest, LowQualityDrawsTheSceneSmallerAndScalesItUp) {
    MakeCamera();
    MakeBox({0, 0, 4}, kRed);
    renderer->SetQualityLevel(QualitySettings::kLow);
    EXPECT_TRUE(Near(Centre(), kRed));
    EXPECT_EQ(renderer->sceneTargetSize(), glm::ivec2(96, 72));
    EXPECT_EQ(Frame().width, kWidth) << "the picture still fills the window";
}

TEST_F(GLRendererTest, LinesAndOverlayDrawInTheirColours) {
    MakeCamera().clearFlags = CameraClear::SolidColor;
    LineRenderer& line = GameObject::Create("Tracer").AddComponent<LineRenderer>();
    const std::array<glm::vec3, 2> points{glm::vec3(-3, 0, 5), glm::vec3(3, 0, 5)};
    line.SetPositions(points);
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = kGreen;
    const std::array<Vertex2D, 3> corner{Vertex2D{{0, 0}, {0, 0}, kRed}, Vertex2D{{40, 0}, {0, 0}, kRed},
                                         Vertex2D{{0, 40}, {0, 0}, kRed}};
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
    std::filesystem::remove(path);
    renderer->RequestScreenshot(path.string());
    engine.RunFrame();
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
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
