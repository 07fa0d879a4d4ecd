/*
 * Loads the companion records once and turns a record into a figure. BuildCompanionFigure creates
 * the root with its rig, then hangs the legs on the root, a chest above them, and arms, gun and
 * head on the chest, so turning the chest carries the upper body along. Dress then adds hair or
 * headgear to the head. Offsets and sizes are written for a build of 1 and multiplied by the
 * record's build.
 */
#include "content/CompanionFigures.h"

#include <filesystem>

#include "content/ShippedLevels.h"
#include "engine/ai/SoldierRig.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/ModelBuilder.h"
#include "game/menu/TeamScreenFemaleHandler.h"

namespace content {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using glm::vec3;
using glm::vec4;
using Headgear = CompanionInfo::Headgear;

constexpr vec4 kBoots{0.12f, 0.10f, 0.09f, 1};
constexpr vec4 kGunMetal{0.22f, 0.22f, 0.24f, 1};

vec4 Colour(vec3 rgb) {
    return {rgb, 1};
}

void Add(GameObject& part, PrimitiveType type, vec3 at, vec3 scale, vec3 color, float size,
         vec3 euler = vec3(0)) {
    engine::ModelBuilder(part).Part(type, at * size, scale * size, engine::Material{Colour(color)}, euler);
}

/// Hair and headgear: what tells the companions apart at a glance.
void Dress(GameObject& head, const CompanionInfo& c, float s) {
    // There is no default: a value outside these cases adds nothing and leaves the head bare. The
    // face looks along +z, so the cap's peak has a positive z, the ponytail and bun a negative
    // one.
    switch (c.headgear) {
        case Headgear::Ponytail:
            Add(head, PrimitiveType::Sphere, {0, 0.05f, -0.03f}, {0.31f, 0.24f, 0.31f}, c.hair, s);
            Add(head, PrimitiveType::Capsule, {0, -0.06f, -0.2f}, {0.08f, 0.14f, 0.08f}, c.hair, s,
                {30, 0, 0});
            break;
        case Headgear::Bun:
            Add(head, PrimitiveType::Sphere, {0, 0.05f, -0.03f}, {0.31f, 0.24f, 0.31f}, c.hair, s);
            Add(head, PrimitiveType::Sphere, {0, 0.13f, -0.12f}, vec3(0.14f), c.hair, s);
            break;
        case Headgear::Helmet:
            Add(head, PrimitiveType::Sphere, {0, 0.06f, 0}, {0.36f, 0.26f, 0.38f}, c.gear, s);
            Add(head, PrimitiveType::Box, {0, -0.02f, 0.17f}, {0.2f, 0.05f, 0.04f}, {0.1f, 0.1f, 0.1f}, s);
            break;
        case Headgear::Beret:
            Add(head, PrimitiveType::Cylinder, {0.03f, 0.12f, 0}, {0.33f, 0.05f, 0.33f}, c.gear, s,
                {0, 0, -12});
            Add(head, PrimitiveType::Sphere, {0, 0.0f, -0.08f}, {0.3f, 0.22f, 0.24f}, c.hair, s);
            break;
        case Headgear::Cap:
            Add(head, PrimitiveType::Cylinder, {0, 0.09f, 0}, {0.32f, 0.06f, 0.32f}, c.gear, s);
            Add(head, PrimitiveType::Box, {0, 0.08f, 0.17f}, {0.22f, 0.02f, 0.13f}, c.gear, s);
            Add(head, PrimitiveType::Capsule, {0, -0.04f, -0.17f}, {0.12f, 0.12f, 0.08f}, c.hair, s);
            break;
        case Headgear::Hood:
            Add(head, PrimitiveType::Sphere, {0, 0.03f, -0.04f}, {0.37f, 0.35f, 0.37f}, c.gear, s);
            break;
    }
}

}  // namespace

const std::vector<CompanionInfo>& Companions() {
    // Filled on the first call and kept for the rest of the run, so later calls do not read the
    // file again and references into the list stay valid.
    static const std::vector<CompanionInfo> companions = [] {
        const auto path = std::filesystem::path(AssetsDirectory()) / "data" / "companions.json";
        CompanionLoadResult result = CompanionDataLoader::Load(path.string());
        if (!result) StopForBadData(result.error);
        return std::move(result.companions);
    }();
    return companions;
}

GameObject& BuildCompanionFigure(engine::Transform& parent, const CompanionInfo& c) {
    const float s = c.build;
    GameObject& root = GameObject::Create(c.name, &parent);
    auto& rig = root.AddComponent<engine::SoldierRig>();
    root.AddComponent<TeamScreenFemaleHandler>();
    root.AddComponent<engine::BlobShadow>().radius = 0.5f * s;
    engine::SoldierRig::AddLegs(root, rig, vec3(0, 0.86f, 0) * s, 0.86f * s,
                                engine::Material{Colour(c.uniform)}, engine::Material{kBoots});
    GameObject& chest = GameObject::Create("Chest", &root.transform());
    chest.transform().SetLocalPosition(vec3(0, 1.2f, 0) * s);
    rig.chest = &chest;
    Add(chest, PrimitiveType::Box, vec3(0), {0.46f, 0.52f, 0.28f}, c.uniform, s);
    // Reaches 1 cm past the chest on each side and 3 cm in front, but is 0.36 high against 0.52,
    // so the uniform shows above and below it.
    Add(chest, PrimitiveType::Box, {0, 0.03f, 0.02f}, {0.48f, 0.36f, 0.3f}, c.gear, s);  // the vest
    GameObject& gun = engine::SoldierRig::AddArms(chest, rig, vec3(0, 0.13f, -0.08f) * s, s,
                                                  engine::Material{Colour(c.uniform)});
    // Add takes an rgb colour and kGunMetal already has its alpha, so this part goes straight to
    // ModelBuilder and must be multiplied by s here.
    engine::ModelBuilder(gun).Part(PrimitiveType::Box, vec3(0, 0, 0.08f) * s, vec3(0.06f, 0.09f, 0.5f) * s,
                                   engine::Material{kGunMetal});
    GameObject& head = GameObject::Create("Head", &chest.transform());
    // Measured from the chest at 1.2, so the head's centre stands 1.65 times the build above the
    // root.
    head.transform().SetLocalPosition(vec3(0, 0.45f, 0) * s);
    Add(head, PrimitiveType::Sphere, vec3(0), vec3(0.28f), c.skin, s);
    for (const float side : {-1.0f, 1.0f})  // eyes, so she is seen to look at the player
        Add(head, PrimitiveType::Sphere, {side * 0.055f, 0.02f, 0.125f}, vec3(0.045f), {0.08f, 0.07f, 0.06f},
            s);
    Dress(head, c, s);
    return root;
}

}  // namespace content
