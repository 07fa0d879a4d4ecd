// The surface textures on real pixels: a textured face shows its texture, and baked occlusion
// darkens the ambient light.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <thread>
#include <vector>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/MeshRenderer.h"

// The system's GL driver keeps allocations until exit and is unloaded before the leak check.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace engine {
namespace {

constexpr int kWidth = 160, kHeight = 120;

class GLSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto gl = GLRenderer::Create(
            {.width = kWidth, .height = kHeight, .resizable = false, .vsync = false, .offscreen = true},
            &error);
        if (!gl) GTEST_SKIP() << "no OpenGL context under SDL's offscreen driver: " << error;
        renderer = &engine.AddKit<Renderer>(std::move(gl));
        ASSERT_TRUE(renderer->LoadSurfaceTextures(std::string(VASK_TEST_ASSETS) + "/textures"));
        test::MakeCamera().clearFlags = CameraClear::SolidColor;
    }

    const PixelImage& Frame() {
        renderer->RequestFrameCapture();
        engine.RunFrame();
        return *renderer->capturedFrame();
    }

    /// Mean and spread of the green channel over a square of `half` pixels about (x, y).
    static std::pair<float, float> Patch(const PixelImage& image, int x, int y, int half) {
        std::vector<float> values;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) values.push_back(image.Pixel(x + dx, y + dy).g);
        float mean = 0, spread = 0;
        for (float v : values) mean += v / static_cast<float>(values.size());
        for (float v : values) spread += (v - mean) * (v - mean) / static_cast<float>(values.size());
        return {mean, std::sqrt(spread)};
    }

    Engine engine{EngineConfig{.seed = 1, .fixedFrameDelta = 1.0 / 60}};
    Renderer* renderer = nullptr;
};

TEST_F(GLSurfaceTest, ATexturedBoxShowsItsTextureNotItsFlatColour) {
    GameObject& plain = test::MakeBox({0, 0, 2}, glm::vec4(1));
    const auto [plainMean, plainSpread] = Patch(Frame(), kWidth / 2, kHeight / 2, 12);
    EXPECT_LT(plainSpread, 0.01f) << "a plain white face is one colour";

    auto& material = plain.GetComponent<MeshRenderer>()->material;
    material.textureLayer = *renderer->surfaces().Find("brick");
    const auto [brickMean, brickSpread] = Patch(Frame(), kWidth / 2, kHeight / 2, 12);
    EXPECT_GT(brickSpread, 0.05f) << "bricks and mortar";
    EXPECT_LT(brickMean, plainMean - 0.2f) << "red brick is darker than white in green";

    // The same face with the texture repeated twice as often shows another pattern.
    const PixelImage once = Frame();
    material.textureScale = 2;
    const PixelImage twice = Frame();
    int differing = 0;
    for (int y = kHeight / 2 - 12; y <= kHeight / 2 + 12; ++y)
        for (int x = kWidth / 2 - 12; x <= kWidth / 2 + 12; ++x)
            differing += glm::distance(once.Pixel(x, y), twice.Pixel(x, y)) > 0.1f;
    EXPECT_GT(differing, 100);
}

TEST_F(GLSurfaceTest, TheTextureShowsAtEveryQualityAfterItIsReloadedForTheLevel) {
    GameObject& box = test::MakeBox({0, 0, 2}, glm::vec4(1));
    box.GetComponent<MeshRenderer>()->material.textureLayer = *renderer->surfaces().Find("brick");
    for (int level : {QualitySettings::kLow, QualitySettings::kHigh, QualitySettings::kLow}) {
        SCOPED_TRACE(level);
        renderer->SetQualityLevel(level);
        EXPECT_GT(Patch(Frame(), kWidth / 2, kHeight / 2, 12).second, 0.05f) << "bricks and mortar";
    }
}

// The pictures are decoded on a worker: a frame drawn straight after quality changes waits for the
// last change's pictures, never drawing an earlier one's or none.
TEST_F(GLSurfaceTest, AFrameRightAfterQualityChangesDrawsTheLastChangesPictures) {
    GameObject& box = test::MakeBox({0, 0, 2}, glm::vec4(1));
    box.GetComponent<MeshRenderer>()->material.textureLayer = *renderer->surfaces().Find("brick");
    for (int level : {QualitySettings::kLow, QualitySettings::kHigh, QualitySettings::kLow})
        renderer->SetQualityLevel(level);
    const PixelImage rushed = Frame();

    renderer->SetQualityLevel(QualitySettings::kHigh);
    Frame();
    renderer->SetQualityLevel(QualitySettings::kLow);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the decode end before the frame
    const PixelImage settled = Frame();
    EXPECT_GT(Patch(settled, kWidth / 2, kHeight / 2, 12).second, 0.05f) << "bricks and mortar";
    EXPECT_EQ(rushed.rgba, settled.rgba);
}

/// A lit white quad facing the camera whose left half is shut in (occlusion 0.2), right half open.
std::shared_ptr<const Mesh> HalfShutQuad() {
    std::vector<MeshVertex> v;
    std::vector<std::uint32_t> i;
    for (float left : {-1.0f, 0.0f}) {
        const float openness = left < 0 ? 0.2f : 1.0f;
        const auto first = static_cast<std::uint32_t>(v.size());
        for (glm::vec2 corner : {glm::vec2(0, -1), glm::vec2(0, 1), glm::vec2(1, -1), glm::vec2(1, 1)})
            v.push_back({{left + corner.x, corner.y, 0}, {0, 0, -1}, {0, 0}, openness});
        i.insert(i.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    return std::make_shared<const Mesh>(std::move(v), std::move(i));
}

TEST_F(GLSurfaceTest, BakedOcclusionDarkensTheAmbientLight) {
    renderer->settings().ambientSkyColor = renderer->settings().ambientGroundColor = glm::vec3(0.8f);
    auto& quad = GameObject::Create("Quad");
    quad.transform().SetPosition({0, 0, 2});
    quad.AddComponent<MeshRenderer>(HalfShutQuad(), Material{});
    const PixelImage& image = Frame();
    const float shut = Patch(image, kWidth / 2 - 20, kHeight / 2, 3).first;
    const float open = Patch(image, kWidth / 2 + 20, kHeight / 2, 3).first;
    EXPECT_GT(open, 0.5f);
    // In linear light (about the square of what the screen shows, before the tone curve bends it)
    // the shut corner gets well under half the light of the open one.
    EXPECT_LT(shut * shut, open * open * 0.5f);
}

}  // namespace
}  // namespace engine
