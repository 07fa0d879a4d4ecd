/*
 * Checks how surface marks are placed, expanded into triangles, aged and forgotten. Most tests
 * fill a Decals directly and read position and opacity back from the vertices that Expand makes;
 * time is passed in as a plain number, so marks age without running frames. The last two tests go
 * through the engine instead and count what a frame drew in the stats of the NullRenderer, which
 * needs no graphics context.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Decals.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {

using test::MakeBox;
using test::MakeCamera;

constexpr glm::vec3 kFacing{0, 0, -1};
constexpr std::uint32_t kAllLayers = 0xffffffffu;

/// Centres of the expanded marks (each is two triangles: the mean of its six corners).
std::vector<glm::vec3> Centres(const std::vector<DecalVertex>& vertices) {
    std::vector<glm::vec3> centres;
    // `i + 5` stays below the size so that an incomplete group is left out: 11 vertices give one
    // centre. The two corners shared by both triangles count twice, but as they lie opposite each
    // other the mean is still the middle.
    for (std::size_t i = 0; i + 5 < vertices.size(); i += 6) {
        glm::vec3 sum(0);
        for (std::size_t k = 0; k < 6; ++k) sum += vertices[i + k].position;
        centres.push_back(sum / 6.0f);
    }
    return centres;
}

std::vector<DecalVertex> Expand(const Decals& decals, float now) {
    std::vector<DecalVertex> out;
    decals.Expand(kAllLayers, glm::vec3(0), 1000, now, out);
    return out;
}

class DecalsTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{.seed = 1, .fixedFrameDelta = 1.0 / 60}};
    // Declared after `engine` because members are built in that order and AddKit needs the engine.
    // The cast holds as the kit just added is a NullRenderer.
    NullRenderer& renderer = static_cast<NullRenderer&>(
        engine.AddKit<Renderer>(std::make_unique<NullRenderer>(glm::ivec2(800, 600))));
    Decals decals;
};

TEST_F(DecalsTest, WhenTooManyAreAboutTheOldestGoFirst) {
    constexpr int kExtra = 10;
    // Mark i lies at x = i, so its position tells when it was placed. Ten too many push out marks
    // 0 to 9, leaving 10 as the smallest x.
    for (int i = 0; i < static_cast<int>(Decals::kCapacity) + kExtra; ++i)
        decals.Place(DecalKind::BulletHole, {static_cast<float>(i), 0, 5}, kFacing, 0.1f, nullptr, 0);
    EXPECT_EQ(decals.count(), Decals::kCapacity);
    const std::vector<glm::vec3> centres = Centres(Expand(decals, 0));
    ASSERT_EQ(centres.size(), Decals::kCapacity);
    const auto oldest = std::min_element(centres.begin(), centres.end(),
                                         [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; });
    EXPECT_NEAR(oldest->x, kExtra, 1e-3f) << "the first ten marks made room";
}

TEST_F(DecalsTest, AMarkStaysThenFadesOutAndIsForgotten) {
    decals.Place(DecalKind::Scorch, {0, 0, 5}, kFacing, 2, nullptr, 10);
    // Full opacity lasts through kLifetime and then falls evenly over kFadeSeconds, so halfway
    // through it is 0.5. The mark is made at time 10, not 0, so taking the clock for the age would
    // show.
    const struct {
        float age, opacity;
    } kCases[] = {{0, 1}, {Decals::kLifetime, 1}, {Decals::kLifetime + Decals::kFadeSeconds / 2, 0.5f}};
    for (const auto& c : kCases) {
        const auto vertices = Expand(decals, 10 + c.age);
        ASSERT_EQ(vertices.size(), 6u);
        EXPECT_NEAR(vertices[0].look.x, c.opacity, 1e-4f) << "at age " << c.age;
    }
    decals.Prune(10 + Decals::kLifetime + Decals::kFadeSeconds / 2);
    EXPECT_EQ(decals.count(), 1u) << "still fading";
    decals.Prune(10 + Decals::kLifetime + Decals::kFadeSeconds);
    EXPECT_EQ(decals.count(), 0u);
}

TEST_F(DecalsTest, AMarkLiesOnItsSurfaceFollowsItsObjectAndGoesWithIt) {
    GameObject& crate = MakeBox({0, 0, 5}, glm::vec4(1));
    crate.transform().SetLocalScale({2, 1, 3});  // an odd scale must not bend the mark
    // Scaled to a depth of 3, the crate centred at z = 5 has its front face at 5 - 1.5 = 3.5.
    // Moving it by 2 along x must take the mark from 0.5 to 2.5.
    decals.Place(DecalKind::WoodHole, {0.5f, 0.2f, 3.5f}, kFacing, 0.2f, &crate, 0);
    crate.transform().SetPosition({2, 0, 5});
    auto vertices = Expand(decals, 0);
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_NEAR(Centres(vertices)[0].x, 2.5f, 1e-3f);
    EXPECT_NEAR(Centres(vertices)[0].z, 3.5f, 0.01f) << "flat on the face, just off it";
    for (const DecalVertex& v : vertices) EXPECT_NEAR(v.position.z, vertices[0].position.z, 1e-4f);
    // The first two vertices share an edge, which keeps its length of 0.2 although the crate is
    // scaled.
    EXPECT_NEAR(glm::distance(vertices[0].position, vertices[1].position), 0.2f, 1e-3f) << "its size";

    Destroy(&crate);
    engine.RunFrame();
    // At time 0 the mark has no age at all, so it can only go because its crate is gone.
    decals.Prune(0);
    EXPECT_EQ(decals.count(), 0u);
}

TEST_F(DecalsTest, AddPutsTheMarkOnTheRendererAndAFrameDrawsIt) {
    MakeCamera();
    Decals::Add(DecalKind::BulletHole, {0, 0, 5}, kFacing, 0.1f);
    Decals::Add(DecalKind::BulletHole, {0, 0, 5}, glm::vec3(0), 0.1f);  // no facing: no mark
    engine.RunFrame();
    EXPECT_EQ(renderer.decals().count(), 1u);
    EXPECT_EQ(renderer.stats().decals, 1);
}

TEST_F(DecalsTest, BlobShadowsLieUnderTheirFigureOnlyWhereTheSunCastsNone) {
    MakeCamera();
    GameObject& soldier = GameObject::Create("Soldier");
    soldier.transform().SetPosition({0, -1, 5});
    soldier.AddComponent<BlobShadow>();
    GameObject& torso = GameObject::Create("Torso", &soldier.transform());
    torso.transform().SetLocalPosition({1, 1.2f, 0});  // fallen over to the side
    soldier.GetComponent<BlobShadow>()->follow = &torso;
    // x and z come from the torso, 0 + 1 and 5 + 0, while the height stays the soldier's own -1.
    EXPECT_EQ(soldier.GetComponent<BlobShadow>()->GroundPoint(), glm::vec3(1, -1, 5));

    renderer.SetQualityLevel(QualitySettings::kLow);
    engine.RunFrame();
    EXPECT_EQ(renderer.stats().decals, 1);
    renderer.SetQualityLevel(QualitySettings::kMedium);
    engine.RunFrame();
    EXPECT_EQ(renderer.stats().decals, 0);
}

}  // namespace
}  // namespace engine
