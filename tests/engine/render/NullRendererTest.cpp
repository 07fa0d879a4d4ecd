/*
 * Checks what the renderer prepares for drawing without looking at a pixel: merged 2D draws, mesh
 * batches, culling, quality levels and the choice of lights. The scene tests fill a small world,
 * call RunFrame and read the stats or overlay that NullRenderer holds after that frame. The last
 * three tests skip the engine loop, pass a hand-filled SceneView to FrameBuilder and read the
 * FrameData that Build returns. Frames advance by a fixed 1/60 s, so a number of frames stands for
 * a known time. 2D draws must be submitted before the RunFrame meant to show them, because each
 * frame starts a new overlay.
 */
#include <gtest/gtest.h>

#include <array>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"

namespace engine {
namespace {

using test::MakeBox;
using test::MakeCamera;

class NullRendererTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{.seed = 1, .fixedFrameDelta = 1.0 / 60}};
    // The engine takes ownership of the renderer, and the cast is valid because the object made
    // here is a NullRenderer. Keep engine declared first: this initialiser calls AddKit on it.
    NullRenderer& renderer = static_cast<NullRenderer&>(
        engine.AddKit<Renderer>(std::make_unique<NullRenderer>(glm::ivec2(800, 600))));
};

// The right-angled corner sits at (x, 0), so x identifies a draw among the recorded vertices: the
// clipped one is recognised by its first vertex at x 60.
std::array<Vertex2D, 3> Triangle(float x, glm::vec4 color = glm::vec4(1)) {
    return {Vertex2D{{x, 0}, {0, 0}, color}, Vertex2D{{x + 10, 0}, {1, 0}, color},
            Vertex2D{{x, 10}, {0, 1}, color}};
}

TEST_F(NullRendererTest, Records2DDrawsOfTheFrameInOrderByTextureAndClip) {
    const std::uint8_t pixel[4] = {255, 0, 0, 255};
    const TextureId texture = renderer.CreateTexture(1, 1, pixel, false);
    EXPECT_EQ(renderer.textureSize(texture), glm::ivec2(1, 1));
    renderer.DrawTriangles(Triangle(0), {});
    // Same texture and no clip, like the draw before, so its 3 vertices join that run and make 6.
    renderer.DrawTriangles(Triangle(20), {});
    renderer.DrawTriangles(Triangle(40), texture);
    renderer.PushClip({0, 0, 100, 50});
    // Covers x 50 to 150 and y 0 to 100. Cut by the outer clip, which ends at x 100 and y 50, it
    // leaves x 50, width 50 and height 50.
    renderer.PushClip({50, 0, 100, 100});
    // Uses the same texture as the draw at x 40, so the clip alone must start the third batch.
    renderer.DrawTriangles(Triangle(60), texture);
    renderer.PopClip();
    renderer.PopClip();
    engine.RunFrame();

    const auto batches = renderer.overlay().batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].count, 6u) << "same texture, no clip: one run";
    EXPECT_EQ(batches[1].texture, texture);
    EXPECT_FALSE(batches[1].clipped);
    ASSERT_TRUE(batches[2].clipped);
    EXPECT_FLOAT_EQ(batches[2].clip.x, 50);
    EXPECT_FLOAT_EQ(batches[2].clip.width, 50) << "nested clips intersect";
    EXPECT_FLOAT_EQ(batches[2].clip.height, 50);
    EXPECT_FLOAT_EQ(renderer.overlay().vertices()[batches[2].first].position.x, 60);

    // Nothing is submitted before this frame, so anything in the overlay now would be left over
    // from the last one.
    engine.RunFrame();
    EXPECT_TRUE(renderer.overlay().batches().empty()) << "each frame starts a fresh overlay";
    EXPECT_EQ(renderer.framesPresented(), 2);
}

TEST_F(NullRendererTest, BatchesInstancesByMeshTextureAndShading) {
    MakeCamera({0, 20, -60});
    // The tint cycles through three colours by i % 3, yet all 500 boxes must land in one batch:
    // colour belongs to the instance and does not split a batch.
    for (int i = 0; i < 500; ++i)
        MakeBox({(i % 25) * 2.0f - 25, 0, (i / 25) * 2.0f}, {i % 3 == 0, i % 3 == 1, i % 3 == 2, 1}, 0, true);
    for (int i = 0; i < 10; ++i) {
        GameObject& root = GameObject::Create("Character");
        root.transform().SetPosition({i * 3.0f - 15, 0, -10});
        ModelBuilder model(root);
        // These boxes join the batch of the loose ones, so a character's body adds instances but
        // no batches of its own beyond the shared spheres and capsules.
        for (int part = 0; part < 8; ++part)
            model.Part(PrimitiveType::Box, {0, part * 0.2f, 0}, glm::vec3(0.3f), {});
        model.Part(PrimitiveType::Sphere, {0, 1.8f, 0}, glm::vec3(0.3f), {});
        model.Part(PrimitiveType::Capsule, {0.4f, 1, 0}, glm::vec3(0.2f), {});
    }
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    // Differs from the other lit boxes by its texture, which is enough for a batch of its own.
    MakeBox({0, 0, 0}, glm::vec4(1), 0, true).GetComponent<MeshRenderer>()->material.texture =
        renderer.CreateTexture(1, 1, pixel, false);
    engine.RunFrame();

    // 500 loose boxes, 10 characters of 10 parts each and the textured box add up to 601.
    EXPECT_EQ(renderer.stats().meshInstances, 601);
    EXPECT_EQ(renderer.stats().batches, 4) << "lit boxes, textured box, spheres, capsules";
}

TEST_F(NullRendererTest, CullsByLayerMaskViewDisabledObjectsAndDrawDistance) {
    Camera& camera = MakeCamera();
    // Clears bit 8 only, so layer 8 is hidden and every other layer stays visible.
    camera.cullingMask = ~(1u << 8);
    MakeBox({0, 0, 5}, glm::vec4(1));
    MakeBox({0, 0, 6}, glm::vec4(1), 8);  // layer the camera does not see
    MakeBox({0, 0, -5}, glm::vec4(1));    // behind the camera
    MakeBox({0, 0, 7}, glm::vec4(1)).SetActive(false);
    MakeBox({0, 0, 200}, glm::vec4(1));  // within HIGH's draw distance only
    engine.RunFrame();
    EXPECT_EQ(renderer.stats().meshInstances, 2);

    // The boxes at z 5 and z 200 were drawn so far; LOW's shorter draw distance drops the second.
    renderer.SetQualityLevel(QualitySettings::kLow);
    engine.RunFrame();
    EXPECT_EQ(renderer.stats().meshInstances, 1);
}

TEST_F(NullRendererTest, QualityLevelsSwitchAtRunTimeAndClamp) {
    const QualitySettings low = QualitySettings::ForLevel(0), medium = QualitySettings::ForLevel(1),
                          high = QualitySettings::ForLevel(2);
    EXPECT_LT(low.resolutionScale, medium.resolutionScale);
    EXPECT_FLOAT_EQ(medium.resolutionScale, 1);
    EXPECT_FLOAT_EQ(high.resolutionScale, 1);
    EXPECT_LT(low.particleBudget, medium.particleBudget);
    EXPECT_LT(low.drawDistance, medium.drawDistance);
    // LOW stands blob shadows in for the sun's; MEDIUM and HIGH cast real ones and smooth edges.
    EXPECT_FALSE(low.shadows);
    EXPECT_TRUE(low.blobShadows);
    EXPECT_FALSE(low.antiAliasing);
    for (const QualitySettings& q : {medium, high}) {
        EXPECT_TRUE(q.shadows);
        EXPECT_FALSE(q.blobShadows);
        EXPECT_TRUE(q.antiAliasing);
    }
    EXPECT_LE(medium.shadowMapSize, high.shadowMapSize);

    // With no level set, the renderer starts at HIGH. The culling test depends on this for its box
    // at z 200.
    EXPECT_EQ(renderer.qualityLevel(), 2);
    renderer.SetQualityLevel(1);
    EXPECT_EQ(renderer.qualityLevel(), 1);
    EXPECT_FLOAT_EQ(renderer.quality().resolutionScale, medium.resolutionScale);
    // The level was 1 before this call, so reaching 0 shows that -3 is clamped and not just
    // ignored. Likewise 7 moves it from 0 to 2.
    renderer.SetQualityLevel(-3);
    EXPECT_EQ(renderer.qualityLevel(), 0);
    renderer.SetQualityLevel(7);
    EXPECT_EQ(renderer.qualityLevel(), 2);
}

TEST_F(NullRendererTest, ParticleBudgetFollowsTheQualityLevel) {
    MakeCamera();
    GameObject& object = GameObject::Create("Burst");
    object.transform().SetPosition({0, 0, 5});
    // Must come before the component is added, because the burst goes out at that moment: 35 of
    // its 100 particles are counted before a frame has run.
    renderer.SetQualityLevel(QualitySettings::kLow);
    ParticleSettings settings{.burstCount = 100, .maxParticles = 100};
    ParticleSystem& burst = object.AddComponent<ParticleSystem>(settings);
    EXPECT_EQ(burst.particleCount(), 35);
    engine.RunFrame();
    EXPECT_EQ(renderer.stats().particles, 35);

    renderer.SetQualityLevel(QualitySettings::kHigh);
    // Removes the 35 old particles so that they neither count nor take room under the cap of 100
    // when the burst is played again.
    burst.Clear();
    burst.Play();
    EXPECT_EQ(burst.particleCount(), 100);
}

TEST_F(NullRendererTest, FpsReadoutDrawsDigitsInTheTopLeftCorner) {
    engine.RunFrame();
    EXPECT_TRUE(renderer.overlay().batches().empty());
    renderer.SetShowFps(true);
    // 40 frames span about 0.67 s, after which the readout must agree with the fixed step: 60
    // frames a second, 16.7 ms each.
    for (int i = 0; i < 40; ++i) engine.RunFrame();
    EXPECT_NEAR(renderer.fps().fps(), 60, 0.5);
    EXPECT_NEAR(renderer.fps().frameMilliseconds(), 16.7, 0.1);
    const auto vertices = renderer.overlay().vertices();
    // A quad takes 6 vertices as two triangles, so this asks for more than 20 quads.
    ASSERT_GT(vertices.size(), 6u * 20) << "a panel and the lit pixels of its glyphs";
    for (const Vertex2D& v : vertices) {
        EXPECT_LT(v.position.x, 200);
        EXPECT_LT(v.position.y, 40);
    }
}

TEST_F(NullRendererTest, ScreenFlashFadesInRealTimeUnderTheUi) {
    ScreenOverlay& overlay = GameObject::Create("Flash").AddComponent<ScreenOverlay>();
    // Stops scaled time. A flash that faded by it would never end, so the last check passes only
    // if fading uses unscaled time.
    Time::SetTimeScale(0);
    overlay.Flash({1, 0, 0, 0.8f}, 0.5f);
    // Submitted before the frame runs, yet the flash's vertices must precede it in the shared run
    // so that the UI is drawn on top.
    renderer.DrawTriangles(Triangle(0), {});
    engine.RunFrame();
    const auto batches = renderer.overlay().batches();
    ASSERT_EQ(batches.size(), 1u) << "flash and UI share the plain-colour run";
    // The third vertex is the flash's far corner. Had the UI triangle come first, this would be
    // (0, 10).
    const Vertex2D& corner = renderer.overlay().vertices()[2];
    EXPECT_EQ(corner.position, glm::vec2(800, 600)) << "the flash covers the screen and comes first";
    EXPECT_GT(corner.color.a, 0.5f);
    EXPECT_EQ(corner.color.r, 1);

    // With the frame above this makes 31 frames, about 0.52 s, just past the flash's 0.5 s. The
    // triangle was submitted once, so it is gone too.
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    EXPECT_TRUE(renderer.overlay().batches().empty()) << "faded while the game is paused";
}

TEST_F(NullRendererTest, LinesFadeOutAndCountTheirSegments) {
    MakeCamera();
    LineRenderer& line = GameObject::Create("Tracer").AddComponent<LineRenderer>();
    const std::array<glm::vec3, 3> points{glm::vec3(-1, 0, 2), glm::vec3(1, 0, 10), glm::vec3(3, 0, 20)};
    line.SetPositions(points);
    line.fadeTime = 0.5f;
    line.SetPosition(5, {});  // out of range: ignored
    EXPECT_EQ(line.positionCount(), 3);
    // 15 frames are 0.25 s, half of fadeTime, hence a fade near 0.5. Three points joined in a row
    // give two segments.
    for (int i = 0; i < 15; ++i) engine.RunFrame();
    EXPECT_EQ(renderer.stats().lineSegments, 2);
    EXPECT_NEAR(line.fade(), 0.5f, 0.02f);
}

// A street of twelve lamps is more than the shaders take: the sun stays first (it casts the
// shadow), then the lamps whose reach comes nearest the eye, wherever they stand in the scene.
TEST_F(NullRendererTest, AFrameTakesTheSunAndTheLampsNearestTheEye) {
    Camera* camera = &MakeCamera({0, 2, 0});
    std::vector<Light*> lights;
    for (int i = 0; i < 12; ++i) {
        GameObject& lamp = GameObject::Create("Lamp");
        lamp.transform().SetPosition({0, 4, 60.0f - 5.0f * i});  // the nearest ones made last
        lights.push_back(&lamp.AddComponent<Light>(LightType::Point, glm::vec3(1), 1.0f));
        lights.back()->range = 6;
        // Places the sun seventh in the list, so it cannot come out first merely by its position.
        if (i == 5)
            lights.push_back(
                &GameObject::Create("Sun").AddComponent<Light>(LightType::Directional, glm::vec3(1), 1.0f));
    }
    Light* fill =
        &GameObject::Create("Fill").AddComponent<Light>(LightType::Directional, glm::vec3(0.5f), 1.0f);
    // Last of 14 lights, yet expected second: directional lights go ahead of the lamps, whatever
    // their place in the list.
    lights.push_back(fill);
    FrameBuilder builder;
    SceneView view;
    // The span points at the local variable camera itself, which must therefore outlive the build.
    view.cameras = std::span<Camera* const>(&camera, 1);
    view.lights = lights;
    const FrameData& frame = builder.Build(view, QualitySettings::ForLevel(2), RenderSettings{}, {800, 600});
    ASSERT_EQ(frame.lights.size(), static_cast<std::size_t>(FrameBuilder::kMaxLights));
    EXPECT_EQ(frame.lights[0].position.w, 0) << "the sun first";
    // The light was given 0.5 and arrives as its square, 0.25. The sun's 1 would stay 1, so this
    // also tells the two apart.
    EXPECT_EQ(frame.lights[1].color.r, 0.25f) << "then the fill light";
    for (std::size_t i = 2; i < frame.lights.size(); ++i) {
        EXPECT_EQ(frame.lights[i].position.w, 1);
        // The lamps made with i from 6 to 11 stand at z 30, 25, 20, 15, 10 and 5.
        EXPECT_LE(frame.lights[i].position.z, 30.0f) << "one of the six lamps nearest the eye";
    }
}

// Each batch learns which lamps reach the box round its instances, so the shaders light it with
// those alone: a lamp beside one box and out of reach of another marks only the first.
TEST_F(NullRendererTest, ABatchIsMarkedWithTheLampsThatReachIt) {
    Camera* camera = &MakeCamera({0, 0, 0});
    GameObject& near = MakeBox({-3, 0, 10}, glm::vec4(1), 0, true);
    // In a shared batch, one bounding box would enclose both boxes and the lamp would reach it,
    // marking this box as well.
    GameObject& far = MakeBox({3, 0, 10}, glm::vec4(1), 0, false);  // unlit: a batch of its own
    GameObject& lamp = GameObject::Create("Lamp");
    lamp.transform().SetPosition({-5, 0, 10});
    Light* light = &lamp.AddComponent<Light>(LightType::Point, glm::vec3(1), 1.0f);
    // The lamp is 2 units from the centre of the near box and 8 from that of the far one, so a
    // reach of 3 touches only the first.
    light->range = 3;
    Light* sun = &GameObject::Create("Sun").AddComponent<Light>(LightType::Directional, glm::vec3(1), 1.0f);
    std::vector<MeshRenderer*> meshes{near.GetComponent<MeshRenderer>(), far.GetComponent<MeshRenderer>()};
    std::vector<Light*> lights{sun, light};
    FrameBuilder builder;
    SceneView view;
    view.cameras = std::span<Camera* const>(&camera, 1);
    view.meshes = meshes;
    view.lights = lights;
    const FrameData& frame = builder.Build(view, QualitySettings::ForLevel(0), RenderSettings{}, {800, 600});
    ASSERT_EQ(frame.lights.size(), 2u);
    ASSERT_EQ(frame.lights[1].position.w, 1) << "the lamp after the sun";
    // Bit n stands for frame.lights[n]. The lamp at index 1 gives 0b10, while the sun at index 0
    // sets no bit.
    for (const MeshBatch& batch : frame.passes.front().batches)
        EXPECT_EQ(batch.pointLights, batch.lit ? 0b10u : 0u)
            << (batch.lit ? "the box beside the lamp" : "the other");
}

// A lamp only costs the pixels anything if its reach comes into view: one behind the player and
// one far off to the side are left out, one behind whose reach takes in the eye is kept.
TEST_F(NullRendererTest, LampsWhoseReachIsOutOfViewAreLeftOut) {
    Camera* camera = &MakeCamera({0, 2, 0});
    struct Lamp {
        glm::vec3 position;
        float range;
        bool sent;
    };
    // From the eye at (0, 2, 0) the last lamp is about 3.2 away, inside its range of 6. The second
    // is about 20 away, so its reach ends behind the eye.
    const std::array<Lamp, 4> lamps{{{{0, 3, 20}, 6, true},     // ahead
                                     {{0, 3, -20}, 6, false},   // behind
                                     {{200, 3, 20}, 6, false},  // far to the side
                                     {{0, 3, -3}, 6, true}}};   // behind, but reaching past the eye
    std::vector<Light*> lights;
    for (const Lamp& lamp : lamps) {
        GameObject& object = GameObject::Create("Lamp");
        object.transform().SetPosition(lamp.position);
        lights.push_back(&object.AddComponent<Light>(LightType::Point, glm::vec3(1), 1.0f));
        lights.back()->range = lamp.range;
    }
    FrameBuilder builder;
    SceneView view;
    view.cameras = std::span<Camera* const>(&camera, 1);
    view.lights = lights;
    const FrameData& frame = builder.Build(view, QualitySettings::ForLevel(0), RenderSettings{}, {800, 600});
    for (const Lamp& lamp : lamps) {
        // Lamps are recognised by exact position, which works because each has its own and the
        // value reaches the frame unchanged.
        const bool sent = std::any_of(frame.lights.begin(), frame.lights.end(), [&](const LightData& l) {
            return glm::vec3(l.position) == lamp.position;
        });
        EXPECT_EQ(sent, lamp.sent) << "lamp at z " << lamp.position.z << ", x " << lamp.position.x;
    }
}

}  // namespace
}  // namespace engine
