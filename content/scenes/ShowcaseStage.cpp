/*
 * Builds a fixed 3D scene out of primitives, lights, particles and one looping tween.
 * BuildShowcaseStage poses the camera first, because the gun hangs on it and the tracer needs the
 * muzzle's place in the world; that point is returned up through the builders and passed to
 * BuildTracer. The other steps don't depend on each other, but several positions are matched by
 * hand across functions, such as the impact point with the crates and the smoke with the barrel.
 */
#include "content/scenes/ShowcaseStage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace content {
namespace {

using engine::Material;
using engine::ModelBuilder;
using engine::PrimitiveType;

// Matches the last part of the gun: the barrel is centred at z 0.33 and, as a cylinder two units
// tall scaled by 0.1, reaches 0.1 further, to 0.43. Change both together.
constexpr glm::vec3 kMuzzle{0, 0.015f, 0.43f};      // the barrel's end, in the gun's space
// Taken from the first crate, centred at (-1.6, 0.5, 5) with a side of 1.3. Half of that is 0.65,
// so before its small turn the front is at z 4.35 and the top edge at y 1.15.
constexpr glm::vec3 kImpact{-1.05f, 1.15f, 4.35f};  // on the front face of the crate stack

/// The held rifle, hung on the camera at the lower right of the view; returns its muzzle.
glm::vec3 BuildGun(engine::GameObject& camera) {
    engine::GameObject& gun = engine::GameObject::Create("Gun", &camera.transform());
    gun.transform().SetLocalPosition({0.2f, -0.2f, 0.5f});
    gun.transform().SetLocalEulerAngles({0, -4, 0});
    gun.transform().SetLocalScale(glm::vec3(0.65f));
    const Material steel{.color = {0.16f, 0.17f, 0.19f, 1}};
    const Material grip{.color = {0.36f, 0.27f, 0.18f, 1}};
    ModelBuilder(gun)
        .Part(PrimitiveType::Box, {0, 0, 0}, {0.07f, 0.09f, 0.42f}, steel)
        .Part(PrimitiveType::Box, {0, -0.09f, -0.08f}, {0.05f, 0.12f, 0.06f}, grip, {15, 0, 0})
        .Part(PrimitiveType::Box, {0, -0.08f, 0.06f}, {0.045f, 0.14f, 0.07f}, steel, {-10, 0, 0})
        .Part(PrimitiveType::Box, {0, 0.065f, 0.02f}, {0.03f, 0.04f, 0.14f}, steel)
        .Part(PrimitiveType::Cylinder, {0, 0.015f, 0.33f}, {0.028f, 0.1f, 0.028f}, steel, {90, 0, 0});
    // Converts through the gun's scale, its tilt and the camera's pose, so the camera must already
    // be in place. The result is a fixed point: if the camera moves later, the tracer's start
    // stays behind.
    return gun.transform().TransformPoint(kMuzzle);
}

/// The camera with the gun in hand; returns the gun's muzzle.
glm::vec3 BuildCameraAndSky() {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 1.7f, -7});
    camera.transform().SetEulerAngles({5, 0, 0});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 60;
    // The gun sits about half a unit from the eye, so the near plane has to be close enough not to
    // cut into it.
    view.nearClipPlane = 0.05f;

    // Held by reference, so these lines change the current renderer's own settings.
    engine::RenderSettings& look = engine::Renderer::Current().settings();
    look.fog = true;
    // Fog in the colour of the horizon lets far things melt into the sky. The wall at z 24 is 31
    // units from the camera, about halfway between fogStart and fogEnd.
    look.fogColor = look.skyHorizonColor;
    look.fogStart = 8;
    look.fogEnd = 55;
    return BuildGun(camera);
}

void BuildLights() {
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({42, -35, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional, glm::vec3(1, 0.93f, 0.82f), 1.1f);
    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    lamp.transform().SetPosition({1.7f, 2.2f, 5.8f});
    lamp.AddComponent<engine::Light>(engine::LightType::Point, glm::vec3(1, 0.62f, 0.28f), 2.5f).range = 6;
    // The parts hang from the light's position. The post is centred 1.15 below it with a half
    // length of 1.05, so it runs from 2.1 down to 2.2 - 1.15 - 1.05 = 0, the floor. The bulb is
    // unlit, so it looks bright from outside although its light sits in its middle.
    ModelBuilder(lamp)
        .Part(PrimitiveType::Sphere, {0, 0, 0}, glm::vec3(0.2f),
              Material{.color = {1, 0.78f, 0.45f, 1}, .lit = false})
        .Part(PrimitiveType::Cylinder, {0, -1.15f, 0}, {0.07f, 1.05f, 0.07f},
              Material{.color = {0.2f, 0.2f, 0.22f, 1}});
}

void BuildCrates() {
    const Material wood{.color = {0.66f, 0.48f, 0.29f, 1}};
    const Material darkWood{.color = {0.50f, 0.36f, 0.22f, 1}};
    engine::GameObject& stack = engine::GameObject::Create("Crates");
    // The stack's object stays at the origin, so these are world positions. The third crate's
    // underside is at 1.75 - 0.55 = 1.2, just above the 1.15 top of the first one, so raising a
    // lower crate means raising this one.
    ModelBuilder(stack)
        .Part(PrimitiveType::Box, {-1.6f, 0.5f, 5}, glm::vec3(1.3f), wood, {0, 12, 0})
        .Part(PrimitiveType::Box, {-3.0f, 0.5f, 5.4f}, glm::vec3(1.2f), darkWood, {0, -8, 0})
        .Part(PrimitiveType::Box, {-2.2f, 1.75f, 5.2f}, glm::vec3(1.1f), wood, {0, 30, 0})
        .Part(PrimitiveType::Box, {-4.6f, 0.4f, 8}, glm::vec3(0.9f), darkWood, {0, 20, 0});
}

void BuildProps() {
    engine::GameObject& barrel = engine::GameObject::Create("Barrel");
    ModelBuilder(barrel)
        .Part(PrimitiveType::Cylinder, {2.6f, 0.6f, 5.2f}, {0.8f, 0.6f, 0.8f},
              Material{.color = {0.78f, 0.2f, 0.14f, 1}})
        .Part(PrimitiveType::Cylinder, {3.5f, 0.6f, 6.0f}, {0.8f, 0.6f, 0.8f},
              Material{.color = {0.24f, 0.42f, 0.62f, 1}});
    engine::GameObject& bot = engine::GameObject::Create("Bot");
    const Material suit{.color = {0.22f, 0.26f, 0.34f, 1}};
    // Body, head and the red strip across the face share x 0.9. The strip lies at z 7.85, in front
    // of the head's centre at 8, because the camera looks from negative z.
    ModelBuilder(bot)
        .Part(PrimitiveType::Capsule, {0.9f, 0.95f, 8}, {0.6f, 0.55f, 0.45f}, suit)
        .Part(PrimitiveType::Sphere, {0.9f, 1.75f, 8}, glm::vec3(0.36f),
              Material{.color = {0.86f, 0.68f, 0.52f, 1}})
        .Part(PrimitiveType::Box, {0.9f, 1.8f, 7.85f}, {0.34f, 0.1f, 0.1f},
              Material{.color = {0.9f, 0.25f, 0.2f, 1}});
    // The same pillar twice, mirrored about the middle of the view.
    for (float x : {-7.0f, 7.0f}) {
        engine::GameObject& pillar = engine::GameObject::Create("Pillar");
        ModelBuilder(pillar).Part(PrimitiveType::Box, {x, 2.5f, 16}, {1.2f, 5, 1.2f},
                                  Material{.color = {0.7f, 0.7f, 0.72f, 1}});
    }
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    ModelBuilder(wall).Part(PrimitiveType::Box, {0, 1.5f, 24}, {80, 3, 0.6f},
                            Material{.color = {0.58f, 0.6f, 0.62f, 1}});
    engine::GameObject& floor = ModelBuilder::CreatePrimitive(
        PrimitiveType::Plane, Material{.color = {0.47f, 0.45f, 0.41f, 1}}, "Floor");
    floor.transform().SetLocalScale({6, 1, 6});
}

/// A tracer from the gun to the crate that flashes again and again, with sparks where it lands.
void BuildTracer(glm::vec3 muzzle) {
    engine::GameObject& tracer = engine::GameObject::Create("Tracer");
    auto& line = tracer.AddComponent<engine::LineRenderer>();
    const glm::vec3 points[] = {muzzle, kImpact};
    line.SetPositions(points);
    // Wider at the far end, so the streak does not thin out to nothing with distance.
    line.startWidth = 0.006f;
    line.endWidth = 0.03f;
    // Runs from 1 to 0 in 0.45 seconds and starts over without end. OutQuad fades fast at first:
    // halfway through, the value is already 0.25, giving alphas of 0.175 at the gun and 0.25 at
    // the crate. The callback holds the line by reference, so the line must live as long as the
    // tween.
    engine::Tweens::Value(line, 1, 0, 0.45f,
                          [&line](float a) {
                              line.startColor = {1, 0.9f, 0.55f, 0.7f * a};
                              line.endColor = {1, 0.97f, 0.8f, a};
                          })
        .SetLoops(-1)
        .SetEase(engine::Ease::OutQuad);

    engine::GameObject& sparks = engine::GameObject::Create("Sparks");
    sparks.transform().SetPosition(kImpact);
    // Starts from the preset and changes its own copy: the burst is made continuous, with at most
    // 48 sparks alive, thrown up and back towards the camera.
    engine::ParticleSettings burst = engine::ParticleSettings::Preset(engine::ParticlePreset::Sparks);
    burst.looping = true;
    burst.rateOverTime = 40;
    burst.maxParticles = 48;
    burst.size = {0.04f, 0.07f};
    burst.direction = {0.3f, 0.6f, -1};
    sparks.AddComponent<engine::ParticleSystem>(burst);
}

void BuildSmoke() {
    engine::GameObject& smoke = engine::GameObject::Create("Smoke");
    // Over the red barrel, with the same x and z. The barrel's top is at 0.6 + 0.6 = 1.2, so the
    // smoke begins just above it.
    smoke.transform().SetPosition({2.6f, 1.25f, 5.2f});
    smoke.AddComponent<engine::ParticleSystem>(engine::ParticlePreset::Smoke);
}

}  // namespace

void BuildShowcaseStage() {
    const glm::vec3 muzzle = BuildCameraAndSky();
    BuildLights();
    BuildCrates();
    BuildProps();
    BuildTracer(muzzle);
    BuildSmoke();
}

}  // namespace content
