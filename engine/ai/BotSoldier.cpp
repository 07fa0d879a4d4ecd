/*
 * Assembles a bot soldier on an empty root object. Build adds the agent, target record, health,
 * gun and brain first, since AddHitBoxes then ties the body parts to the health record, the brain
 * and the rig. Torso and head hang under one upper body object and the legs under the root, so
 * lowering the upper body leaves the legs in place. Template wraps the same steps in a prefab.
 */
#include "engine/ai/BotSoldier.h"

#include "engine/ai/BodyParts.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/HitBox.h"
#include "engine/ai/SoldierRig.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

/// Uniform colour of each side: the player's side in blue, the enemies in red.
glm::vec4 TeamColor(int layer, bool head) {
    if (head) return {0.85f, 0.68f, 0.55f, 1};
    // The side is told from the hit layer, so a part needs its layer set before its colour is
    // asked for.
    return layer == kEnemyHitLayer ? glm::vec4(0.62f, 0.18f, 0.15f, 1) : glm::vec4(0.18f, 0.32f, 0.62f, 1);
}

/// A visible primitive of a hit box's size on its part.
GameObject& Look(Component& part, PrimitiveType type, const glm::vec3& size, bool head) {
    GameObject& look = GameObject::Create("Look", &part.transform());
    // The scale goes on this child and not on the part itself, so the part's collider and joint
    // anchor keep their own measures.
    look.transform().SetLocalScale(size);
    look.AddComponent<MeshRenderer>(type, Material{TeamColor(part.gameObject().layer(), head)});
    return look;
}

void AddHitBoxes(GameObject& root, HealthScript& health, AIBaseScript& brain, SoldierRig& rig, int layer) {
    GameObject& upper = GameObject::Create("UpperBody", &root.transform());
    brain.upperBody = &upper;
    // Small gaps between the parts, so a ragdoll's bodies do not start out pressed together.
    constexpr glm::vec3 kLegs{0.4f, 0.86f, 0.25f}, kTorso{0.5f, 0.52f, 0.3f}, kHead{0.3f};
    // Heights with these sizes: legs 0.02 to 0.88, torso 0.94 to 1.46, head 1.5 to 1.8. The joints
    // sit in the gaps, at 0.91 and 1.48, so a change of size or position here must be matched in
    // JoinSoldierParts.
    auto& legs = AddBodyPart<BoxCollider>(health, root.transform(), "Legs", {0, 0.45f, 0}, false, layer);
    legs.SetSize(kLegs);
    SoldierRig::AddLegs(legs.gameObject(), rig, {0, kLegs.y / 2 - 0.02f, 0}, kLegs.y,
                        Material{TeamColor(layer, false)}, Material{{0.12f, 0.1f, 0.09f, 1}});
    auto& torso = AddBodyPart<BoxCollider>(health, upper.transform(), "Torso", {0, 1.2f, 0}, false, layer);
    torso.SetSize(kTorso);
    rig.chest = &Look(torso, PrimitiveType::Box, kTorso, false);
    GameObject& gun = SoldierRig::AddArms(torso.gameObject(), rig, {0, 0.13f, -0.08f}, 1,
                                          Material{TeamColor(layer, false)});
    gun.AddComponent<MeshRenderer>(PrimitiveType::Box, Material{{0.22f, 0.22f, 0.24f, 1}});
    gun.transform().SetLocalScale({0.07f, 0.1f, 0.55f});
    auto& head = AddBodyPart<SphereCollider>(health, upper.transform(), "Head", {0, 1.65f, 0}, true, layer);
    head.SetRadius(kHead.x / 2);
    Look(head, PrimitiveType::Sphere, kHead, true);
    // Joints come last because each one looks up the rigid body of the part below, which must
    // exist by then.
    JoinSoldierParts(legs, torso, head, 1);
}

}  // namespace

unsigned BotSoldier::SightMask() {
    // One bit per layer, with 1u for layer 0. Build uses this mask for both sight and bullets, so
    // both are tested against the same layers.
    return 1u | 1u << kEnemyHitLayer | 1u << kCompanionHitLayer;
}

void BotSoldier::Build(GameObject& root, const BotSoldierSpec& spec) {
    NavAgent& agent = root.AddComponent<NavAgent>();
    agent.radius = 0.4f;
    TargetScript& target = root.AddComponent<TargetScript>();
    target.teamID = spec.team;
    target.memberID = spec.memberID;
    HealthScript& health = root.AddComponent<HealthScript>();
    health.health = spec.health;
    health.isAnimDie = false;
    GunScript& gun = root.AddComponent<GunScript>();
    gun.definition = spec.gun;
    gun.hitMask = SightMask();
    AIBaseScript& brain = root.AddComponent<AIBaseScript>();
    brain.aiType = spec.aiType;
    brain.idleBehaviour = spec.idle;
    brain.sightMask = SightMask();
    AddHitBoxes(root, health, brain, root.AddComponent<SoldierRig>(), HitLayerOfTeam(spec.team));
    auto& shadow = root.AddComponent<BlobShadow>();
    shadow.radius = 0.5f;
    // The path matches the names given in AddHitBoxes, so it finds nothing before that call or
    // after a rename, and follow then keeps its default.
    if (Transform* torso = root.transform().Find("UpperBody/Torso")) shadow.follow = &torso->gameObject();
}

Prefab BotSoldier::Template(const BotSoldierSpec& spec) {
    // The spec is captured by value, so the prefab can be used after the caller's spec is gone.
    return Prefab("BotSoldier", [spec](GameObject& root) { Build(root, spec); });
}

}  // namespace engine
