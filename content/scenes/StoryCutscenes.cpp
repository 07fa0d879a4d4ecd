#include "content/scenes/StoryCutscenes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/StrideSwing.h"
#include "content/scenes/LevelSight.h"
#include "content/scenes/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/level/LevelData.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/cutscenes/CutsceneManager.h"
#include "game/cutscenes/Cutscene_AI.h"
#include "game/cutscenes/Waypoint.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/EpisodeMissionRecord.h"

namespace content {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using glm::vec3;
using namespace widgets;

constexpr int kCutsceneCanvasOrder = 6;  // over the HUD and its panels' fades
constexpr float kCameraDepth = 5;        // over the player's world and weapon cameras
constexpr float kLetterSeconds = 0.1f;
constexpr float kMinPlaySeconds = 8, kMaxPlaySeconds = 20;
constexpr float kBlastSeconds = 4.5f;
constexpr float kCutSeconds = 0.02f;  ///< a camera cut: two stops a frame apart

/// The level's extent on the ground: every shape's box, the ground slab included.
struct Bounds {
    vec3 min{0}, max{0};
    vec3 centre() const { return (min + max) * 0.5f; }
    float radius() const { return 0.5f * glm::length(vec3(max.x - min.x, 0, max.z - min.z)); }
    vec3 Clamp(vec3 p) const {
        return {std::clamp(p.x, min.x + 2, max.x - 2), std::max(p.y, 1.5f),
                std::clamp(p.z, min.z + 2, max.z - 2)};
    }
};

Bounds LevelBounds(const engine::LevelData& level) {
    if (level.shapes.empty()) return {{-30, 0, -30}, {30, 10, 30}};
    Bounds b{vec3(1e9f), vec3(-1e9f)};
    for (const auto& shape : level.shapes) {
        b.min = glm::min(b.min, shape.position - shape.size * 0.5f);
        b.max = glm::max(b.max, shape.position + shape.size * 0.5f);
    }
    return b;
}

/// Where a cutscene looks: the first of the objective markers the level has, else the middle.
vec3 Focus(const engine::LevelData& level, const Bounds& bounds, std::initializer_list<const char*> markers) {
    for (const char* name : markers)
        if (const engine::Marker* marker = level.FindMarker(name)) return marker->position;
    return {bounds.centre().x, 0, bounds.centre().z};
}

vec3 PlayerStart(const engine::LevelData& level, const Bounds& bounds) {
    if (!level.playerSpawns.empty()) return level.playerSpawns.front().position;
    return {bounds.centre().x, 0, bounds.min.z + 4};
}

/// The direction `from` seen from `focus` on the ground, turned by `degrees`.
vec3 Around(vec3 from, vec3 focus, float degrees) {
    vec3 d = from - focus;
    d.y = 0;
    if (glm::length(d) < 0.1f) d = {0, 0, -1};
    d = glm::normalize(d);
    const float r = glm::radians(degrees);
    return {d.x * std::cos(r) + d.z * std::sin(r), 0, -d.x * std::sin(r) + d.z * std::cos(r)};
}

vec3 LookEuler(vec3 eye, vec3 target) {
    const vec3 dir = target - eye;
    if (glm::length(dir) < 1e-3f) return vec3(0);
    return engine::Transform::ToEuler(glm::quatLookAtLH(glm::normalize(dir), vec3(0, 1, 0)));
}

/// One stop of the camera's flight: when it is there, where, and what it looks at.
struct Stop {
    float time;
    vec3 eye, target;
};

/// The flight's last leg: on from the round over the objective to the point that sees it whole,
/// or, when a wall stands between (an objective indoors), a cut to the start of a clear way in.
void EndOnVantage(const engine::LevelData& level, const Vantage& vantage, float seconds,
                  std::vector<Stop>& stops) {
    const Stop round = stops[2];
    stops.pop_back();
    if (ClearSight(level, round.eye, vantage.approach))
        stops[2].eye = vantage.approach;
    else
        stops.push_back({round.time + kCutSeconds, vantage.approach, round.target});
    stops.push_back({seconds, vantage.eye, round.target});
}

/// A flight in four legs: high over the player's side, round the objective, down to it. A level
/// may set the middle of the flight with a marker named "cutsceneView" (a vantage point over the
/// objective); otherwise it is drawn from the level's bounds. The last leg flies in on a clear line
/// to a point that sees the objective whole, so the shot never ends on a wall in front of it.
std::shared_ptr<engine::AnimationClip> CameraFlight(const engine::LevelData& level, const Bounds& bounds,
                                                    vec3 start, vec3 focus, float seconds) {
    const float reach = std::clamp(bounds.radius() * 0.45f, 10.0f, 24.0f);
    const vec3 look = focus + vec3(0, 1, 0);
    const float leg = seconds / 3;
    // The first shot is of the squad setting off, the way to the objective ahead of them.
    std::vector<Stop> stops{
        {0, bounds.Clamp(start + Around(start, focus, 55) * 9.0f + vec3(0, 7, 0)),
         glm::mix(start, look, 0.15f)},
        {leg, bounds.Clamp(focus + Around(start, focus, 70) * reach + vec3(0, 16, 0)), look},
        {2 * leg, bounds.Clamp(focus + Around(start, focus, 140) * (reach * 0.7f) + vec3(0, 10, 0)), look},
        {seconds, bounds.Clamp(focus + Around(start, focus, 25) * 9.0f + vec3(0, 5, 0)), look},
    };
    if (const engine::Marker* view = level.FindMarker("cutsceneView")) stops[1].eye = view->position;
    if (Vantage vantage; FindVantage(level, focus, start, vantage))
        EndOnVantage(level, vantage, seconds, stops);
    std::vector<engine::Keyframe<vec3>> positions, rotations;
    for (const Stop& stop : stops) {
        positions.push_back({stop.time, stop.eye});
        rotations.push_back({stop.time, LookEuler(stop.eye, stop.target)});
    }
    auto clip = std::make_shared<engine::AnimationClip>("Flight", engine::WrapMode::ClampForever);
    clip->Position("Camera", positions, engine::Interpolation::Smooth)
        .Rotation("Camera", rotations, engine::Interpolation::Smooth);
    return clip;
}

GameObject& Part(const char* name, engine::Transform& parent, PrimitiveType shape, vec3 at, vec3 size,
                 glm::vec4 color) {
    GameObject& part = GameObject::Create(name, &parent);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalScale(size);
    engine::Material look;
    look.color = color;
    part.AddComponent<engine::MeshRenderer>(shape, look);
    return part;
}

/// A pivot with a limb hanging from it, so the stride turns it about the joint.
GameObject& Limb(const char* name, engine::Transform& parent, vec3 joint, vec3 size, glm::vec4 color) {
    GameObject& pivot = GameObject::Create(name, &parent);
    pivot.transform().SetLocalPosition(joint);
    Part("Limb", pivot.transform(), PrimitiveType::Box, {0, -size.y * 0.5f, 0}, size, color);
    return pivot;
}

/// A soldier of the player's side walking from `from` to the point `to` over the navmesh.
void AddWalker(GameObject& cutscene, vec3 from, GameObject& to, glm::vec4 uniform) {
    constexpr glm::vec4 kSkin{0.80f, 0.62f, 0.48f, 1}, kBoots{0.12f, 0.11f, 0.10f, 1};
    GameObject& walker = GameObject::Create("CutsceneSoldier", &cutscene.transform());
    walker.transform().SetPosition(from);
    auto& swing = walker.AddComponent<StrideSwing>();
    swing.leftLeg =
        &Limb("LegL", walker.transform(), {-0.11f, 0.86f, 0}, {0.15f, 0.86f, 0.18f}, uniform * 0.8f);
    swing.rightLeg =
        &Limb("LegR", walker.transform(), {0.11f, 0.86f, 0}, {0.15f, 0.86f, 0.18f}, uniform * 0.8f);
    Part("Torso", walker.transform(), PrimitiveType::Box, {0, 1.18f, 0}, {0.46f, 0.62f, 0.28f}, uniform);
    Part("Head", walker.transform(), PrimitiveType::Sphere, {0, 1.66f, 0}, vec3(0.28f), kSkin);
    Part("Helmet", walker.transform(), PrimitiveType::Sphere, {0, 1.74f, 0}, {0.32f, 0.2f, 0.34f},
         uniform * 0.7f);
    swing.leftArm = &Limb("ArmL", walker.transform(), {-0.3f, 1.45f, 0}, {0.12f, 0.6f, 0.14f}, uniform);
    swing.rightArm = &Limb("ArmR", walker.transform(), {0.3f, 1.45f, 0}, {0.12f, 0.6f, 0.14f}, uniform);
    Part("Rifle", walker.transform(), PrimitiveType::Box, {0.12f, 1.15f, 0.3f}, {0.07f, 0.1f, 0.7f}, kBoots);
    auto& agent = walker.AddComponent<engine::NavAgent>();
    agent.speed = 2.2f;
    agent.stoppingDistance = 1.5f;
    auto& ai = walker.AddComponent<Cutscene_AI>();
    ai.NMA = &agent;
    ai.PlayerPoint = &to;
}

/// The squad of a cutscene: three soldiers a pace apart, from the player's start to the objective.
void AddSquad(GameObject& cutscene, vec3 from, vec3 to) {
    // Where the squad is bound: a marker the level's makers see, hidden in play.
    GameObject& point = Part("PlayerPoint", cutscene.transform(), PrimitiveType::Sphere, vec3(0), vec3(0.4f),
                             {1, 0.2f, 0.8f, 1});
    point.transform().SetPosition(to);
    point.AddComponent<Waypoint>();
    const vec3 side = Around(to, from, 90);
    constexpr glm::vec4 kUniforms[] = {
        {0.30f, 0.36f, 0.24f, 1}, {0.26f, 0.32f, 0.40f, 1}, {0.36f, 0.34f, 0.26f, 1}};
    for (int i = 0; i < 3; ++i)
        AddWalker(cutscene,
                  from + side * (1.2f * static_cast<float>(i - 1)) + Around(to, from, 0) * (-1.5f * i), point,
                  kUniforms[i]);
}

GameObject& CutsceneRoot(const char* name, std::shared_ptr<engine::AnimationClip> flight) {
    GameObject& cutscene = GameObject::Create(name);
    GameObject& eye = GameObject::Create("Camera", &cutscene.transform());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.depth = kCameraDepth;
    camera.fieldOfView = 55;
    cutscene.AddComponent<engine::Animation>().AddClip(std::move(flight));
    cutscene.SetActive(false);
    return cutscene;
}

float PlayTimeFor(const std::string& caption) {
    const float typing = static_cast<float>(caption.size()) * kLetterSeconds;
    return std::clamp(typing + 4, kMinPlaySeconds, kMaxPlaySeconds);  // time to take in the last shot
}

/// The mission's own words when the campaign gives them, else the type's short briefing.
std::string Caption(StoryModeType type, const char* fallback) {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    const storyModeAlt::Story_Lvldata* record = holder ? RecordOfThisRun(*holder) : nullptr;
    if (record && record->type == type && !record->LevelDiscription.empty()) return record->LevelDiscription;
    return fallback;
}

struct StoryCut {
    StoryModeType type;
    CutsceneData CutsceneManager::*slot;
    const char* name;
    std::initializer_list<const char*> markers;
    const char* caption;
};

void AddStoryCutscene(CutsceneManager& manager, const engine::LevelData& level, const Bounds& bounds,
                      const StoryCut& cut) {
    const std::string caption = Caption(cut.type, cut.caption);
    const float seconds = PlayTimeFor(caption);
    const vec3 start = PlayerStart(level, bounds), focus = Focus(level, bounds, cut.markers);
    GameObject& cutscene = CutsceneRoot(cut.name, CameraFlight(level, bounds, start, focus, seconds));
    AddSquad(cutscene, start, focus);
    manager.*cut.slot = {&cutscene, seconds, caption};
}

/// The bomb going off where it was to be defused: a fireball that swells and a smoke cloud, under
/// a camera that holds on the site and backs away from the flash.
void AddBlastCutscene(CutsceneManager& manager, const engine::LevelData& level, const Bounds& bounds) {
    const vec3 focus = Focus(level, bounds, {"defuseBomb", "bombSite"});
    const vec3 start = PlayerStart(level, bounds);
    const vec3 away = Around(start, focus, 30);
    const vec3 near = bounds.Clamp(focus + away * 12.0f + vec3(0, 4, 0));
    const vec3 far = bounds.Clamp(focus + away * 20.0f + vec3(0, 9, 0));
    auto clip = std::make_shared<engine::AnimationClip>("Blast", engine::WrapMode::ClampForever);
    clip->Position("Camera", {{0, near}, {kBlastSeconds, far}}, engine::Interpolation::Smooth)
        .Rotation("Camera", {{0, LookEuler(near, focus + vec3(0, 1, 0))},
                             {kBlastSeconds, LookEuler(far, focus + vec3(0, 3, 0))}})
        .Scale("Fireball", {{0, vec3(0.3f)}, {0.5f, vec3(0.3f)}, {1.3f, vec3(9)}, {kBlastSeconds, vec3(11)}},
               engine::Interpolation::Smooth)
        .Scale("Smoke", {{0, vec3(0.1f)}, {0.9f, vec3(0.1f)}, {kBlastSeconds, vec3(16, 10, 16)}});
    GameObject& blast = CutsceneRoot("BombBlastCutscene", std::move(clip));
    GameObject& fire = Part("Fireball", blast.transform(), PrimitiveType::Sphere, focus + vec3(0, 1.5f, 0),
                            vec3(0.3f), {1.0f, 0.55f, 0.12f, 1});
    fire.GetComponent<engine::MeshRenderer>()->material.lit = false;
    fire.AddComponent<engine::Light>(engine::LightType::Point, vec3(1, 0.6f, 0.25f), 4).range = 30;
    GameObject& smoke = Part("Smoke", blast.transform(), PrimitiveType::Sphere, focus + vec3(0, 4, 0),
                             vec3(0.1f), {0.16f, 0.15f, 0.14f, 0.75f});
    smoke.GetComponent<engine::MeshRenderer>()->material.transparent = true;
    manager.BombBlastScene = {&blast, kBlastSeconds, "The charge went off. The site is lost."};
}

/// Letterbox bars, the caption along the lower bar and SKIP in the upper right corner.
void BuildCutsceneCanvas(CutsceneManager& manager) {
    RectTransform& canvas = engine::UISystem::CreateCanvas("CutsceneCanvas", kCutsceneCanvasOrder);
    canvas.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    for (const auto& [name, anchor] : {std::pair{"BarTop", kTop}, std::pair{"BarBottom", kBottom}}) {
        RectTransform& bar = engine::UISystem::CreateElement(name, canvas);
        bar.anchorMin = {0, anchor.y};
        bar.anchorMax = {1, anchor.y};
        bar.pivot = {0.5f, anchor.y};
        bar.sizeDelta = {0, 150};
        AddPicture(bar, {}, {0, 0, 0, 0.92f}).raycastTarget = false;
    }
    RectTransform& caption = Element("Caption", canvas, kBottom, {0, 12}, {1500, 126});
    manager.CutsceneText = &Label(caption, "", {.size = 36, .align = TextAnchor::MiddleCenter});
    RectTransform& skip = Element("SKIP", canvas, kTopRight, {-36, -24}, {220, 96});
    AddButton(skip, "SKIP  >>", palette::kRaised).onClick.AddListener([&manager] { manager.SkipCutscene(); });
    manager.skipButton = &skip.gameObject();
    manager.CutsceneCanvas = &canvas.gameObject();
    canvas.gameObject().SetActive(false);
}

}  // namespace

void BuildStoryCutscenes(const engine::LevelData& level, std::vector<engine::Ref<engine::CanvasGroup>> hud) {
    auto& manager = GameObject::Create("CutsceneManager").AddComponent<CutsceneManager>();
    manager.hudGroups = std::move(hud);
    BuildCutsceneCanvas(manager);
    const Bounds bounds = LevelBounds(level);
    const StoryCut cuts[] = {
        {StoryModeType::BombDiffuse,
         &CutsceneManager::BombDiffuseScene,
         "BombCutscene",
         {"defuseBomb", "bombSite"},
         "A charge is ticking. Reach it and cut the wires before it blows."},
        {StoryModeType::CaptureFlag,
         &CutsceneManager::CaptureFlagScene,
         "FlagCutscene",
         {"flagZone"},
         "Take the flag zone and hold it until the flag is ours."},
        {StoryModeType::RescueMission,
         &CutsceneManager::RescueScene,
         "RescueCutscene",
         {"hostage", "extraction"},
         "One of ours is held behind their lines. Free the hostage and bring him out."},
    };
    for (const StoryCut& cut : cuts) AddStoryCutscene(manager, level, bounds, cut);
    AddBlastCutscene(manager, level, bounds);
}

}  // namespace content
