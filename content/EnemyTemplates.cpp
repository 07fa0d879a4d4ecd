#include "content/EnemyTemplates.h"

#include <array>

#include "content/CompanionFigures.h"
#include "content/FallDirection.h"
#include "content/SoldierDeath.h"
#include "content/SoundSet.h"
#include "engine/ai/BodyParts.h"
#include "engine/ai/BotSoldier.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/HitBox.h"
#include "engine/ai/SoldierRig.h"
#include "engine/ai/TargetScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/BotSounds.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/FloatingBar.h"
#include "game/mission/HealthScript.h"
#include "game/mission/HitEffect.h"
#include "game/mission/LandMineHandler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using glm::vec3;
using glm::vec4;

constexpr vec4 kSkin{0.85f, 0.68f, 0.55f, 1};
constexpr vec4 kBoots{0.12f, 0.10f, 0.09f, 1};
constexpr vec4 kGunMetal{0.22f, 0.22f, 0.24f, 1};
constexpr vec4 kBossRed{0.70f, 0.10f, 0.08f, 1};
constexpr float kShadowRadius = 0.5f;  // metres of shade round the feet of a soldier of size 1

/// The body every soldier shares, scaled by `size`: parts to hang the kind's dress and gun on.
struct Body {
    GameObject* torso;  ///< the chest, which leans and jolts
    GameObject* head;
    GameObject* gun;
    float size;
    vec4 uniform, gear;

    /// A primitive on `part`, given in metres of a soldier of size 1.
    void Add(GameObject& part, PrimitiveType type, vec3 at, vec3 scale, vec4 color,
             vec3 euler = vec3(0)) const {
        engine::ModelBuilder(part).Part(type, at * size, scale * size, engine::Material{color}, euler);
    }
};

/// How one kind of soldier looks and fights.
struct EnemyKind {
    const char* name;
    vec4 uniform;  ///< shirt and trousers
    vec4 gear;     ///< headgear, vest and straps
    float size;    ///< 1 for the soldiers; the boss stands taller and broader
    int aiType;    ///< the bot brain's fighting style
    engine::GunDefinition gun;
    void (*dress)(const Body&);  ///< the kind's silhouette: headgear, gear and gun
    const char* shotSound;       ///< the gun's shot in the sound set
};

// Pistol: a light scout in a peaked cap with a handgun.
void DressPistol(const Body& b) {
    b.Add(*b.head, PrimitiveType::Cylinder, {0, 0.09f, 0}, {0.32f, 0.05f, 0.32f}, b.gear);
    b.Add(*b.head, PrimitiveType::Box, {0, 0.08f, 0.17f}, {0.22f, 0.02f, 0.12f}, b.gear);
    b.Add(*b.gun, PrimitiveType::Box, {0, 0, 0}, {0.05f, 0.09f, 0.2f}, kGunMetal);
    b.Add(*b.gun, PrimitiveType::Box, {0, -0.08f, -0.06f}, {0.04f, 0.1f, 0.05f}, kGunMetal);
}

// Shotgun: a broad brawler in a padded vest and a beanie with a pump gun.
void DressShotgun(const Body& b) {
    b.Add(*b.torso, PrimitiveType::Box, {0, 0.02f, 0}, {0.62f, 0.44f, 0.4f}, b.gear);
    b.Add(*b.head, PrimitiveType::Sphere, {0, 0.07f, -0.01f}, {0.32f, 0.2f, 0.32f}, b.gear);
    b.Add(*b.gun, PrimitiveType::Cylinder, {0, 0.02f, 0.25f}, {0.07f, 0.35f, 0.07f}, kGunMetal, {90, 0, 0});
    b.Add(*b.gun, PrimitiveType::Box, {0, -0.03f, 0.12f}, {0.08f, 0.06f, 0.16f}, {0.40f, 0.26f, 0.14f, 1});
    b.Add(*b.gun, PrimitiveType::Box, {0, -0.02f, -0.14f}, {0.07f, 0.1f, 0.22f}, {0.40f, 0.26f, 0.14f, 1});
}

// Assault: a rifleman in a round helmet with a backpack and a magazine-fed rifle.
void DressAssault(const Body& b) {
    b.Add(*b.head, PrimitiveType::Sphere, {0, 0.06f, 0}, {0.36f, 0.26f, 0.38f}, b.gear);
    b.Add(*b.torso, PrimitiveType::Box, {0, 0.02f, -0.24f}, {0.4f, 0.42f, 0.18f}, b.gear);
    b.Add(*b.gun, PrimitiveType::Box, {0, 0, 0.1f}, {0.07f, 0.1f, 0.6f}, kGunMetal);
    b.Add(*b.gun, PrimitiveType::Box, {0, -0.11f, 0.16f}, {0.05f, 0.16f, 0.07f}, kGunMetal, {-15, 0, 0});
}

// Boss: a heavy in armour with red shoulder plates and beret and a heavy machine gun.
void DressBoss(const Body& b) {
    b.Add(*b.torso, PrimitiveType::Box, {0, 0.02f, 0}, {0.6f, 0.5f, 0.4f}, b.gear);
    for (float side : {-1.0f, 1.0f})
        b.Add(*b.torso, PrimitiveType::Box, {side * 0.33f, 0.22f, 0}, {0.22f, 0.1f, 0.3f}, kBossRed,
              {0, 0, side * -12});
    b.Add(*b.head, PrimitiveType::Cylinder, {0.02f, 0.11f, 0}, {0.32f, 0.04f, 0.32f}, kBossRed, {0, 0, -10});
    b.Add(*b.gun, PrimitiveType::Box, {0, 0, 0.05f}, {0.14f, 0.16f, 0.5f}, kGunMetal);
    b.Add(*b.gun, PrimitiveType::Cylinder, {0, 0, 0.45f}, {0.1f, 0.2f, 0.1f}, kGunMetal, {90, 0, 0});
}

// Rifle: a marksman in a hood with a long scoped rifle.
void DressRifle(const Body& b) {
    b.Add(*b.head, PrimitiveType::Sphere, {0, 0.03f, -0.04f}, {0.36f, 0.34f, 0.36f}, b.gear);
    b.Add(*b.torso, PrimitiveType::Box, {0.08f, 0.05f, 0.16f}, {0.08f, 0.56f, 0.04f}, b.gear, {0, 0, 30});
    b.Add(*b.gun, PrimitiveType::Box, {0, 0, 0.2f}, {0.05f, 0.08f, 0.95f}, kGunMetal);
    b.Add(*b.gun, PrimitiveType::Cylinder, {0, 0.08f, 0.15f}, {0.05f, 0.14f, 0.05f}, kGunMetal, {90, 0, 0});
}

// The companion: a scout with a ponytail and a carbine.
void DressCompanion(const Body& b) {
    b.Add(*b.head, PrimitiveType::Sphere, {0, 0.05f, -0.03f}, {0.32f, 0.24f, 0.32f}, b.gear);
    b.Add(*b.head, PrimitiveType::Capsule, {0, -0.05f, -0.2f}, {0.08f, 0.12f, 0.08f}, b.gear, {30, 0, 0});
    b.Add(*b.gun, PrimitiveType::Box, {0, 0, 0.08f}, {0.06f, 0.09f, 0.5f}, kGunMetal);
}

// Authored per kind: looks, fighting style and gun (rate, damage, range, magazine, reload, burst,
// pause between bursts, noise radius, impact force).
const std::array<EnemyKind, 5> kKinds{{
    {"PistolEnemy",
     {0.72f, 0.62f, 0.42f, 1},
     {0.38f, 0.28f, 0.18f, 1},
     1.0f,
     1,
     {3.0f, 68, 40, 12, 1.6f, 2, 0.7f, 25, 40},
     DressPistol,
     "weapons/shot_pistol.wav"},
    {"ShotgunEnemy",
     {0.36f, 0.30f, 0.20f, 1},
     {0.14f, 0.14f, 0.13f, 1},
     1.0f,
     1,
     {1.2f, 190, 18, 6, 2.8f, 1, 0.9f, 35, 120},
     DressShotgun,
     "weapons/shot_shotgun.wav"},
    {"AssaultEnemy",
     {0.30f, 0.40f, 0.22f, 1},
     {0.20f, 0.27f, 0.15f, 1},
     1.0f,
     0,
     {8.0f, 52, 60, 30, 2.2f, 4, 0.6f, 35, 60},
     DressAssault,
     "weapons/shot_rifle.wav"},
    {"BossEnemy",
     {0.15f, 0.15f, 0.17f, 1},
     {0.26f, 0.26f, 0.28f, 1},
     1.3f,
     2,
     {10.0f, 60, 55, 60, 3.0f, 8, 0.8f, 45, 80},
     DressBoss,
     "weapons/shot_minigun.wav"},
    {"RifleEnemy",
     {0.42f, 0.46f, 0.52f, 1},
     {0.30f, 0.33f, 0.38f, 1},
     1.0f,
     3,
     {0.8f, 240, 90, 5, 3.0f, 1, 1.4f, 50, 150},
     DressRifle,
     "weapons/shot_sniper.wav"},
}};

const EnemyKind kCompanion{"FemaleCompanion",
                           {0.20f, 0.34f, 0.58f, 1},
                           {0.32f, 0.20f, 0.12f, 1},
                           1.0f,
                           0,
                           {6.0f, 30, 60, 30, 2.0f, 4, 0.6f, 35, 60},
                           DressCompanion,
                           "weapons/shot_rifle.wav"};
constexpr float kCompanionHealth = 800;
constexpr float kDroneStrength = 250;  ///< ten rifle hits bring the boss's drone down

/// Where the legs hang from on the "Legs" hit box of a soldier of `size`.
vec3 HipAt(float size) {
    return vec3(0, 0.41f, 0) * size;
}

/// A pivot under `parent` at `at`, for the rig or the death fall to turn.
GameObject& Pivot(const char* name, engine::Transform& parent, vec3 at) {
    GameObject& pivot = GameObject::Create(name, &parent);
    pivot.transform().SetLocalPosition(at);
    return pivot;
}

/// Legs, torso with arms and the gun in the right hand, head: hit boxes with the shared look, all
/// under one "Body" that falls as a piece when the soldier dies.
Body BuildBody(GameObject& root, HealthScript& health, engine::AIBaseScript& brain, const EnemyKind& kind,
               int layer) {
    const float s = kind.size;
    auto& rig = root.AddComponent<engine::SoldierRig>();
    auto& shadow = root.AddComponent<engine::BlobShadow>();
    shadow.radius = kShadowRadius * s;
    GameObject& whole = Pivot("Body", root.transform(), vec3(0));
    GameObject& upper = Pivot("UpperBody", whole.transform(), vec3(0));
    brain.upperBody = &upper;
    auto& legs = engine::AddBodyPart<engine::BoxCollider>(health, whole.transform(), "Legs",
                                                          vec3(0, 0.45f, 0) * s, false, layer);
    legs.SetSize(vec3(0.4f, 0.86f, 0.25f) * s);
    engine::SoldierRig::AddLegs(legs.gameObject(), rig, HipAt(s), 0.86f * s, engine::Material{kind.uniform},
                                engine::Material{kBoots});
    auto& torso = engine::AddBodyPart<engine::BoxCollider>(health, upper.transform(), "Torso",
                                                           vec3(0, 1.2f, 0) * s, false, layer);
    torso.SetSize(vec3(0.5f, 0.52f, 0.3f) * s);
    shadow.follow = &torso.gameObject();
    auto& head = engine::AddBodyPart<engine::SphereCollider>(health, upper.transform(), "Head",
                                                             vec3(0, 1.65f, 0) * s, true, layer);
    head.SetRadius(0.15f * s);
    engine::JoinSoldierParts(legs, torso, head, s);
    GameObject& chest = Pivot("Chest", torso.transform(), vec3(0));
    rig.chest = &chest;
    Body body{&chest, &head.gameObject(), nullptr, s, kind.uniform, kind.gear};
    body.gun = &engine::SoldierRig::AddArms(chest, rig, vec3(0, 0.13f, -0.08f) * s, s,
                                            engine::Material{kind.uniform});
    body.gun->name = "EnemyGun";
    body.gun->SetLayer(layer);
    body.Add(chest, PrimitiveType::Box, {0, 0, 0}, {0.5f, 0.52f, 0.3f}, kind.uniform);
    body.Add(*body.head, PrimitiveType::Sphere, {0, 0, 0}, vec3(0.3f), kSkin);
    return body;
}

/// The floating health bar above the head: a dark back and a red fill, hidden until a hit.
void AddHealthBar(GameObject& root, AIWrapperScript& wrapper, float size) {
    GameObject& canvas = GameObject::Create("HBCanvas", &root.transform());
    canvas.transform().SetLocalPosition({0, 2.05f * size, 0});
    engine::ModelBuilder bar(canvas);
    bar.Part(PrimitiveType::Quad, {0, 0, 0}, {0.86f, 0.11f, 1},
             engine::Material{{0.05f, 0.05f, 0.05f, 1}, {}, false});
    GameObject& fill = bar.AddPart(PrimitiveType::Quad, {0, 0, -0.01f}, {0.8f, 0.07f, 1},
                                   engine::Material{{0.85f, 0.12f, 0.10f, 1}, {}, false});
    auto& floating = canvas.AddComponent<FloatingBar>();
    floating.width = 0.8f;
    floating.fill = &fill;
    canvas.SetActive(false);
    wrapper.HBCanvas = &canvas;
    wrapper.hBar = &floating;
}

/// The burst of coins over a fallen enemy; it clears itself away.
const engine::Prefab kCoinBurst("CoinBurst", [](GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(engine::ParticlePreset::CoinBurst);
    engine::Destroy(&root, 2);
});

void AddCoinBurst(GameObject& root, AIWrapperScript& wrapper, float size) {
    GameObject& point = GameObject::Create("CoinSpawnPoint", &root.transform());
    point.transform().SetLocalPosition({0, 1.2f * size, 0});
    wrapper.coinSpawnPoint = &point;
    wrapper.coinExplosion = kCoinBurst;
}

/// The drone's end: the rocket's fireball and a deep blast, gone in a few seconds.
const engine::Prefab kDroneBlast("DroneBlast", [](GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(engine::ParticlePreset::Explosion);
    auto& source = root.AddComponent<engine::AudioSource>();
    source.SetSpatialBlend(1);
    source.SetMinDistance(6);
    source.SetMaxDistance(90);
    auto& effect = root.AddComponent<HitEffect>();
    effect.m_HitSounds = {LoadSound("weapons/grenade_explosion_0.wav"),
                          LoadSound("weapons/grenade_explosion_1.wav"),
                          LoadSound("weapons/grenade_explosion_2.wav")};
    effect.m_HitEffectLifeTime = 3;
});

/// Shots wear the drone down like a mine, and it blows up with its boss.
void ArmDrone(GameObject& drone, float size) {
    drone.tag = "LandMine";
    drone.SetLayer(engine::kEnemyHitLayer);
    drone.AddComponent<engine::SphereCollider>().SetRadius(0.3f * size);
    drone.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& mine = drone.AddComponent<LandMineHandler>();
    mine.isDroneFireSFX = true;
    mine.damage = kDroneStrength;
    mine.landMineDestroyedExplosion = kDroneBlast;
}

/// The boss's drone: a body in the boss's red with a glowing eye and four rotors on arms, hovering
/// over its shoulder, big enough to pick out against the sky.
GameObject& AddDrone(GameObject& root, float size) {
    GameObject& drone = GameObject::Create("BossDrone", &root.transform());
    drone.transform().SetLocalPosition(vec3(0.9f, 2.4f, -0.2f) * size);
    ArmDrone(drone, size);
    const engine::Material dark{{0.16f, 0.16f, 0.18f, 1}};
    const engine::Material glow{{1.0f, 0.15f, 0.1f, 1}, {}, false};
    engine::ModelBuilder model(drone);
    model.Part(PrimitiveType::Sphere, {0, 0, 0}, {0.46f, 0.22f, 0.46f}, dark)
        .Part(PrimitiveType::Cylinder, {0, 0.02f, 0}, {0.48f, 0.03f, 0.48f}, engine::Material{kBossRed})
        .Part(PrimitiveType::Sphere, {0, -0.03f, 0.21f}, vec3(0.11f), glow)
        .Part(PrimitiveType::Box, {0, 0.04f, 0}, {0.95f, 0.04f, 0.06f}, dark, {0, 45, 0})
        .Part(PrimitiveType::Box, {0, 0.04f, 0}, {0.95f, 0.04f, 0.06f}, dark, {0, -45, 0});
    for (const vec3 arm : {vec3(1, 0, 1), vec3(-1, 0, 1), vec3(1, 0, -1), vec3(-1, 0, -1)})
        model.Part(PrimitiveType::Cylinder, arm * 0.33f + vec3(0, 0.08f, 0), {0.3f, 0.012f, 0.3f},
                   engine::Material{{0.75f, 0.75f, 0.78f, 1}});
    return drone;
}

/// The fighting parts of a soldier of `team`: agent, target, gun and brain.
engine::AIBaseScript& AddSoldier(GameObject& root, const EnemyKind& kind, int team) {
    root.AddComponent<engine::NavAgent>().radius = 0.4f * kind.size;
    auto& target = root.AddComponent<engine::TargetScript>();
    target.teamID = team;
    target.aimHeight = 1.3f * kind.size;
    auto& gun = root.AddComponent<engine::GunScript>();
    gun.definition = kind.gun;
    gun.hitMask = engine::BotSoldier::SightMask();
    auto& brain = root.AddComponent<engine::AIBaseScript>();
    brain.aiType = kind.aiType;
    brain.eyeHeight = 1.6f * kind.size;
    brain.sightMask = engine::BotSoldier::SightMask();
    return brain;
}

/// A positional source at the soldier: loud within `fullTo` metres, fading over the yard.
engine::AudioSource& AddPositionalSource(GameObject& root, float fullTo) {
    auto& source = root.AddComponent<engine::AudioSource>();
    source.SetSpatialBlend(1);
    source.SetMinDistance(fullTo);
    source.SetMaxDistance(60);
    return source;
}

void AddSounds(GameObject& root, const EnemyKind& kind) {
    auto& sounds = root.AddComponent<BotSounds>();
    sounds.shotSound = LoadSound(kind.shotSound);
    sounds.stepsLoop = LoadSound("player/footsteps_walk_concrete.wav");
    // A shot carries further than steps: fire across the yard is heard clearly, and from where.
    sounds.gunSource = &AddPositionalSource(root, 6);
    sounds.stepsSource = &AddPositionalSource(root, 3);
}

/// A whole soldier of `team` with its wrapper.
AIWrapperScript& BuildSoldier(GameObject& root, const EnemyKind& kind, int team) {
    const int layer = engine::HitLayerOfTeam(team);
    root.SetLayer(layer);
    auto& health = root.AddComponent<HealthScript>();
    engine::AIBaseScript& brain = AddSoldier(root, kind, team);
    auto& wrapper = root.AddComponent<AIWrapperScript>();
    wrapper.Enemy = &root;
    const Body body = BuildBody(root, health, brain, kind, layer);
    kind.dress(body);
    root.AddComponent<engine::Animator>(SoldierDeathController(kind.size, HipAt(kind.size)));
    root.AddComponent<FallDirection>().bodyLength = 1.8f * kind.size;
    wrapper.enemyWeapon = body.gun;
    AddHealthBar(root, wrapper, kind.size);
    AddCoinBurst(root, wrapper, kind.size);
    AddSounds(root, kind);
    return wrapper;
}

void BuildEnemy(GameObject& root, const EnemyKind& kind, bool boss) {
    AIWrapperScript& wrapper = BuildSoldier(root, kind, engine::kTeamB);
    wrapper.isSolo = true;
    wrapper.isBoss = boss;
    if (boss) wrapper.bossDrone = &AddDrone(root, kind.size);
}

void BuildCompanion(GameObject& root, const EnemyKind& kind) {
    AIWrapperScript& wrapper = BuildSoldier(root, kind, engine::kTeamA);
    wrapper.isFCompanion = true;
    root.GetComponent<HealthScript>()->health = kCompanionHealth;
}

/// Unlit bands of the side's colour across chest and back and round the head, so a soldier reads
/// as friend or foe in shade and at range, whatever the kind's gear covers.
void AddTeamBands(GameObject& root, const vec4& color) {
    const engine::Material band{color, {}, false};
    if (engine::Transform* chest = root.transform().Find("Body/UpperBody/Torso/Chest"))
        engine::ModelBuilder(chest->gameObject())
            .Part(PrimitiveType::Box, {0, 0.08f, 0}, {0.54f, 0.14f, 0.34f}, band);
    if (engine::Transform* head = root.transform().Find("Body/UpperBody/Head"))
        engine::ModelBuilder(head->gameObject())
            .Part(PrimitiveType::Cylinder, {0, 0.02f, 0}, {0.33f, 0.06f, 0.33f}, band);
}

/// A kind in a side's uniform; the gear keeps the kind's own colours, so the silhouettes stay.
EnemyKind InUniform(const EnemyKind& kind, int team) {
    const float* c = team == engine::kTeamA ? kTeamBlue : kTeamOrange;
    EnemyKind dressed = kind;
    dressed.uniform = {c[0], c[1], c[2], 1};
    return dressed;
}

}  // namespace

engine::Prefab TeamSoldierTemplate(int enemyID, int team, int memberID,
                                   std::function<void(engine::GameObject&)> finish) {
    const EnemyKind kind = InUniform(kKinds[static_cast<std::size_t>(enemyID) % kKinds.size()], team);
    return engine::Prefab(kind.name, [kind, team, memberID, finish](GameObject& root) {
        BuildSoldier(root, kind, team);
        AddTeamBands(root, kind.uniform);
        root.GetComponent<engine::TargetScript>()->memberID = memberID;
        if (finish) finish(root);
    });
}

std::vector<engine::Prefab> EnemyTemplates() {
    std::vector<engine::Prefab> templates;
    for (std::size_t id = 0; id < kKinds.size(); ++id) {
        const EnemyKind& kind = kKinds[id];
        const bool boss = id == kBossEnemyID;
        templates.emplace_back(kind.name, [&kind, boss](GameObject& root) { BuildEnemy(root, kind, boss); });
    }
    return templates;
}

std::vector<engine::Prefab> CompanionTemplates() {
    // One per companion of the squad screen, in her colours, so the one chosen there comes along.
    std::vector<engine::Prefab> templates;
    for (const CompanionInfo& c : Companions()) {
        EnemyKind kind = kCompanion;
        kind.uniform = vec4(c.uniform, 1);
        kind.gear = vec4(c.hair, 1);
        templates.emplace_back(kind.name, [kind](GameObject& root) { BuildCompanion(root, kind); });
    }
    return templates;
}

}  // namespace content
