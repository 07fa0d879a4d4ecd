/*
 * Describes what a shot leaves behind as prefabs: a tracer line, an ejected shell, and a burst
 * with sound and perhaps a hole for each kind of surface. A prefab here is a name with a function
 * that fills a new object, and that function also sets when the object is destroyed, so the firer
 * has nothing to tidy up. GiveBulletEffects writes the tracer and the impacts into a firer's
 * fields; the shell is asked for separately, with its layer.
 */
#include "content/weapons/BulletEffects.h"

#include <memory>
#include <optional>
#include <string>

#include "content/SoundSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DecalStamp.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/ImpactSound.h"
#include "game/audio/SoundRateLimit.h"
#include "game/weapons/raycastfire.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ParticleSettings;

constexpr float kTracerFade = 0.07f;
constexpr float kShellLife = 0.8f;
// Raise it along with the particle lifetimes below: dust lives up to 0.9 s, and a burst that
// outlasted its object would be cut off.
constexpr float kImpactLife = 1.2f;  // longer than any impact particle or sound lives
// Impacts are a detail under the shots: quieter than a gun, gone within a few tens of metres, and
// no more than four starting in a quarter second (a minigun's stream of hits sounds like a few).
constexpr float kImpactVolume = 0.6f;
constexpr float kImpactHeardFullTo = 2, kImpactHeardTo = 40;
constexpr int kImpactStarts = 4;
constexpr float kImpactWindow = 0.25f;

/// What an impact sounds like: the surface's clip under the firer's shared limit.
struct ImpactVoice {
    std::string surface;  ///< "concrete" … "flesh": impacts/impact_<surface>.wav
    std::shared_ptr<SoundRateLimit> limit;
};

void AddImpactSound(GameObject& root, const ImpactVoice& voice) {
    auto& source = root.AddComponent<engine::AudioSource>();
    source.SetSpatialBlend(1);
    source.SetMinDistance(kImpactHeardFullTo);
    source.SetMaxDistance(kImpactHeardTo);
    auto& sound = root.AddComponent<ImpactSound>();
    // The surface name picks the file, "metal" giving impacts/impact_metal.wav, so a new surface
    // needs a clip of that name.
    sound.clip = LoadSound("impacts/impact_" + voice.surface + ".wav");
    sound.source = &source;
    // The pointer is shared, not the numbers copied, so hits on different surfaces count against
    // one limit.
    sound.limit = voice.limit;
    sound.volume = kImpactVolume;
}

/// The hole a bullet leaves in a surface: its look and metres across.
struct Hole {
    engine::DecalKind kind;
    float size;
};
constexpr Hole kConcreteHole{engine::DecalKind::BulletHole, 0.13f};
constexpr Hole kMetalHole{engine::DecalKind::MetalHole, 0.1f};
constexpr Hole kWoodHole{engine::DecalKind::WoodHole, 0.13f};
constexpr Hole kGlassCrack{engine::DecalKind::GlassCrack, 0.3f};

/// A burst along the surface normal (the impact's up axis) with its sound, that lives `kImpactLife`,
/// and the hole it leaves when the surface keeps one.
engine::Prefab Burst(const char* name, const ParticleSettings& settings, const ImpactVoice& voice,
                     std::optional<Hole> hole = std::nullopt) {
    // Captured by value, because the settings and the voice are temporaries of the caller and are
    // gone when an impact is built. An empty `hole` means no stamp.
    return engine::Prefab(name, [settings, voice, hole](GameObject& root) {
        root.AddComponent<engine::ParticleSystem>(settings);
        AddImpactSound(root, voice);
        if (hole) root.AddComponent<engine::DecalStamp>(hole->kind, hole->size);
        engine::Destroy(&root, kImpactLife);
    });
}

// A slow puff that thins out instead of vanishing: a grain of 0.12 grows to 0.36 while its alpha
// falls to 0.
ParticleSettings Dust() {
    return {.burstCount = 10,
            .maxParticles = 16,
            .lifetime = {0.4f, 0.9f},
            .speed = {0.6f, 1.6f},
            .size = {0.06f, 0.12f},
            .endSizeScale = 3,
            .startColor = {0.72f, 0.68f, 0.6f, 0.85f},
            .endColor = {0.6f, 0.57f, 0.52f, 0},
            .direction = {0, 1, 0},
            .coneAngle = 40,
            .gravity = 0.1f,
            .drag = 2};
}

// Chips, not smoke: they fly faster and wider than the dust, hardly shrink, and still have an
// alpha of 0.6 at the end.
ParticleSettings Splinters() {
    return {.burstCount = 9,
            .maxParticles = 16,
            .lifetime = {0.3f, 0.6f},
            .speed = {2, 4.5f},
            .size = {0.025f, 0.05f},
            .endSizeScale = 0.8f,
            .startColor = {0.62f, 0.42f, 0.22f, 1},
            .endColor = {0.45f, 0.3f, 0.15f, 0.6f},
            .direction = {0, 1, 0},
            .coneAngle = 55,
            .gravity = 1.2f};
}

ParticleSettings Splash() {
    return {.burstCount = 14,
            .maxParticles = 20,
            .lifetime = {0.4f, 0.7f},
            .speed = {2, 3.5f},
            .size = {0.04f, 0.08f},
            .endSizeScale = 1.5f,
            .startColor = {0.85f, 0.92f, 1, 0.9f},
            .endColor = {0.7f, 0.8f, 0.95f, 0},
            .direction = {0, 1, 0},
            .coneAngle = 20,
            .gravity = 1.5f};
}

ParticleSettings Glints() {
    // Only the colours change; the count, speed and lifetime follow the sparks preset.
    ParticleSettings glints = ParticleSettings::Preset(engine::ParticlePreset::Sparks);
    glints.startColor = {0.85f, 0.95f, 1, 1};
    glints.endColor = {0.6f, 0.8f, 1, 0};
    return glints;
}

}  // namespace

engine::Prefab TracerPrefab() {
    return engine::Prefab("Tracer", [](GameObject& root) {
        auto& line = root.AddComponent<engine::LineRenderer>();
        line.startWidth = 0.012f;
        line.endWidth = 0.03f;
        line.startColor = {1, 0.92f, 0.6f, 0.9f};
        line.endColor = {1, 0.75f, 0.35f, 0.5f};
        // The same time as the destruction below, so the line has just faded out when its object
        // goes.
        line.fadeTime = kTracerFade;
        engine::Destroy(&root, kTracerFade);
    });
}

engine::Prefab ShellPrefab(int layer) {
    return engine::Prefab("Shell", [layer](GameObject& root) {
        // Turned 90 degrees about z, so the cylinder lies along x, the long side of the collider
        // below.
        engine::ModelBuilder(root).Part(engine::PrimitiveType::Cylinder, glm::vec3(0),
                                        {0.012f, 0.014f, 0.012f}, engine::Material{{0.85f, 0.65f, 0.25f, 1}},
                                        {0, 0, 90});
        root.AddComponent<engine::BoxCollider>().SetSize({0.03f, 0.012f, 0.012f});
        root.AddComponent<engine::Rigidbody>().SetMass(1);
        root.SetLayer(layer);
        // The layer is set object by object, so the model's part needs it as well as the root.
        // This has to follow the Part call, or there would be no child to set.
        for (engine::Transform* part : root.transform().children()) part->gameObject().SetLayer(layer);
        engine::Destroy(&root, kShellLife);
    });
}

void GiveBulletEffects(raycastfire& firer) {
    const auto limit = std::make_shared<SoundRateLimit>(kImpactStarts, kImpactWindow);
    // Takes `limit` by reference but copies the pointer into each voice, so the prefabs keep the
    // limit alive after this function returns.
    const auto voice = [&limit](const char* surface) { return ImpactVoice{surface, limit}; };
    // Without a hole: it serves the surfaces that keep none and the melee hits.
    const engine::Prefab dust = Burst("ImpactDust", Dust(), voice("concrete"));
    firer.lineprefab = TracerPrefab();
    firer.impactnormal = firer.impactconcrete = Burst("ImpactDust", Dust(), voice("concrete"), kConcreteHole);
    firer.impactnodecal = dust;
    firer.impactmetal = Burst("ImpactSparks", ParticleSettings::Preset(engine::ParticlePreset::Sparks),
                              voice("metal"), kMetalHole);
    firer.impactwood = Burst("ImpactSplinters", Splinters(), voice("wood"), kWoodHole);
    firer.impactwater = Burst("ImpactSplash", Splash(), voice("water"));
    firer.impactglass = Burst("ImpactGlass", Glints(), voice("glass"), kGlassCrack);
    firer.impactblood = firer.impactmeleeBlood =
        Burst("ImpactBlood", ParticleSettings::Preset(engine::ParticlePreset::Blood), voice("flesh"));
    firer.impactmelee = dust;
}

}  // namespace content
