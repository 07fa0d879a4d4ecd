// The catalogue's models: every gun built with a muzzle ahead of a sight line that something stands
// on, no two alike at a glance, hands only where asked for, and cheap to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <map>
#include <set>
#include <sstream>

#include "TestEngine.h"
#include "content/weapons/WeaponLooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::GameObject;
using glm::vec3;

constexpr int kCatalogueGuns = 23;

struct Bounds {
    vec3 min{1e9f}, max{-1e9f};
};

/// A built model: its parts' bounds in the model's space, colours and triangles.
struct Built {
    content::GunShape shape;
    std::vector<Bounds> parts;
    std::vector<glm::vec4> colours;
    std::size_t triangles = 0;
    Bounds all;
};

void Collect(const engine::Transform& root, const engine::Transform& node, Built& built) {
    if (const auto* renderer = node.gameObject().GetComponent<engine::MeshRenderer>();
        renderer && renderer->mesh) {
        const glm::mat4 toModel = root.worldToLocalMatrix() * node.localToWorldMatrix();
        Bounds b;
        for (const auto& vertex : renderer->mesh->vertices()) {
            const vec3 p = vec3(toModel * glm::vec4(vertex.position, 1));
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        built.parts.push_back(b);
        built.all.min = glm::min(built.all.min, b.min);
        built.all.max = glm::max(built.all.max, b.max);
        built.colours.push_back(renderer->material.color);
        built.triangles += renderer->mesh->indices().size() / 3;
    }
    for (const engine::Transform* child : node.children()) Collect(root, *child, built);
}

Built Build(int id, content::Hands hands = content::Hands::Hidden) {
    GameObject& root = GameObject::Create("Gun" + std::to_string(id));
    Built built;
    built.shape = content::BuildWeaponModel(root, id, hands);
    Collect(root.transform(), root.transform(), built);
    return built;
}

/// What tells guns apart at a glance: length and height to 3 cm, the paints, and the part count
/// to the nearest four.
std::string Glance(const Built& b) {
    const vec3 size = b.all.max - b.all.min;
    std::set<std::string> paints;
    for (const glm::vec4& c : b.colours) {
        std::ostringstream paint;
        paint << std::lround(c.r * 20) << "," << std::lround(c.g * 20) << "," << std::lround(c.b * 20);
        paints.insert(paint.str());
    }
    std::ostringstream out;
    out << std::lround(size.z / 0.03f) << "x" << std::lround(size.y / 0.03f) << " parts "
        << b.parts.size() / 4;
    for (const auto& paint : paints) out << " " << paint;
    return out.str();
}

class WeaponLooksTest : public testing::Test {
protected:
    vask::test::TestEngine test;
};

TEST_F(WeaponLooksTest, EveryGunHasItsMuzzleAheadOfASightLineThatSightsStandOn) {
    for (int id = 0; id < kCatalogueGuns; ++id) {
        SCOPED_TRACE(testing::Message() << "weapon " << id);
        const Built b = Build(id);
        ASSERT_FALSE(b.shape.muzzles.empty());
        for (const vec3& muzzle : b.shape.muzzles) {
            // The launcher's warhead stands out of its tube.
            EXPECT_GE(muzzle.z, b.all.max.z - 0.2f) << "the flash comes out at the front";
            EXPECT_LT(muzzle.y, b.shape.sightHeight) << "the sights look over the bore";
        }
        EXPECT_GT(b.shape.aimDepth, 0.05f) << "aiming, the gun is ahead of the eye";
        // Something reaches the sight line where the eye looks along it: a post, a frame, a scope.
        const bool sighted = std::any_of(b.parts.begin(), b.parts.end(), [&](const Bounds& p) {
            return p.min.y <= b.shape.sightHeight + 0.003f && p.max.y >= b.shape.sightHeight - 0.003f &&
                   p.min.x <= b.shape.sightX + 0.02f && p.max.x >= b.shape.sightX - 0.02f;
        });
        EXPECT_TRUE(sighted);
        if (b.shape.magazine) {
            EXPECT_LT(b.shape.magazine->y, b.shape.sightHeight) << "the magazine hangs under the gun";
        }
    }
}

TEST_F(WeaponLooksTest, NoTwoGunsLookAlikeAtAGlance) {
    std::map<std::string, int> seen;
    for (int id = 0; id < kCatalogueGuns; ++id) {
        const std::string glance = Glance(Build(id));
        const auto [it, fresh] = seen.emplace(glance, id);
        EXPECT_TRUE(fresh) << "weapon " << id << " looks like weapon " << it->second << ": " << glance;
    }
}

TEST_F(WeaponLooksTest, HandsComeOnlyWithTheFirstPersonModelAndEveryModelStaysLowPoly) {
    std::size_t most = 0;
    for (int id = 0; id < kCatalogueGuns; ++id) {
        const Built alone = Build(id), held = Build(id, content::Hands::Shown);
        EXPECT_GT(held.parts.size(), alone.parts.size()) << id << ": hands and forearms";
        EXPECT_LE(held.parts.size(), 70u) << id;
        EXPECT_LE(held.triangles, 2500u) << id;
        most = std::max(most, held.triangles);
    }
    RecordProperty("most_triangles", static_cast<int>(most));
    EXPECT_EQ(Build(24).parts.size(), 0u) << "no model for an ID without a weapon";
}

}  // namespace
