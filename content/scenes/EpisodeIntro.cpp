/*
 * Builds the fly-in scene of an episode: its level as ground, a transport on a straight run, a
 * camera that follows and then drops, a title and the sounds. Camera, transport and aim all derive
 * from one landing point, the level's first player spawn. The timing lives in a single clip on the
 * "GameIntro" object, whose events tell the handler to start the camera's drop, play the jump,
 * switch the sounds and leave. AddPersistence has to run before the episode is selected, because
 * the choice is stored in the holder it provides.
 */
#include "content/scenes/EpisodeIntro.h"

#include <algorithm>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/PlayOnEnable.h"
#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/level/LevelBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/cutscenes/GameIntroHandlerScript.h"
#include "game/cutscenes/enablesceneobj.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace content {
namespace {

using namespace widgets;
using glm::vec3;

constexpr float kDropAt = 3.6f, kLandAt = 4.4f, kLeaveAt = 5.2f;  // the intro's beats, seconds
// Longer than kLeaveAt, so the transport is still in flight, about 58% along its run, when the
// intro leaves.
constexpr float kTransportSeconds = 9;

/// The level of each episode; an episode whose level is not there yet shows the first one's ground.
std::string EpisodeLevelFile(int episode) {
    // Out-of-range episodes are clamped to the ends of the table, so -1 gives the first file and 9
    // the last. The name is returned without its folder.
    static const char* const kFiles[] = {"episode1_yard.json", "episode2_docks.json", "episode3_town.json",
                                         "episode4_base.json", "episode5_peak.json"};
    const int count = static_cast<int>(std::size(kFiles));
    const std::string file = kFiles[std::clamp(episode, 0, count - 1)];
    const auto path = std::filesystem::path(AssetsDirectory()) / "levels" / file;
    return std::filesystem::exists(path) ? file : kFiles[0];
}

// Gives the angles that turn +Z towards the target. The two points must differ, and the line
// between them must not be vertical, because the up direction is fixed to Y.
vec3 LookEuler(vec3 eye, vec3 target) {
    return engine::Transform::ToEuler(glm::quatLookAtLH(glm::normalize(target - eye), vec3(0, 1, 0)));
}

/// The transport's straight run over the landing zone: where it is `t` seconds into the intro.
vec3 TransportAt(vec3 landing, float t) {
    // At 4.5 s, half of the 9, the transport is at landing + (2, 41, 2). The blend is not clamped,
    // so a time beyond kTransportSeconds would carry on along the same line.
    const vec3 from = landing + vec3(-48, 44, -40), to = landing + vec3(52, 38, 44);
    return glm::mix(from, to, t / kTransportSeconds);
}

/// The camera's two moves: riding behind and above the transport, then the drop from its door
/// towards the landing zone, switched by the "Drop" trigger that the intro's animation fires.
std::shared_ptr<engine::AnimatorController> CameraMoves(vec3 landing) {
    const vec3 behind(-24, 9, -20);  // thirty metres back along its run, above its tail
    auto approach = std::make_shared<engine::AnimationClip>("Approach", engine::WrapMode::ClampForever);
    std::vector<engine::Keyframe<vec3>> positions, rotations;
    // Steps of 1.2 s give four keys, at 0, 1.2, 2.4 and 3.6. The extra 0.01 keeps rounding in the
    // float sum from losing the last one, which the drop starts from.
    for (float t = 0; t <= kDropAt + 0.01f; t += kDropAt / 3) {
        const vec3 eye = TransportAt(landing, t) + behind;
        positions.push_back({t, eye});
        // The aim begins at where the transport will be two seconds later and slides towards the
        // landing point. The weight is t / 7.2, so it reaches one half at the drop.
        rotations.push_back(
            {t, LookEuler(eye, glm::mix(TransportAt(landing, t + 2), landing, t / (kDropAt * 2)))});
    }
    approach->Position("", positions).Rotation("", rotations);
    // The drop starts from the last position and rotation of the approach, so the view does not
    // jump when the state changes. The approach clip holds its final pose, so a slightly late
    // trigger still matches.
    const vec3 door = positions.back().value, low = landing + vec3(-6, 5, -8);
    auto drop = std::make_shared<engine::AnimationClip>("Drop", engine::WrapMode::ClampForever);
    // The fall lasts 2.6 s, but the intro leaves at 5.2 s, only 1.6 s after the drop begins; the
    // last stretch is there in case leaving takes longer.
    drop->Position("", {{0, door}, {2.6f, low}}, engine::Interpolation::Smooth)
        .Rotation("", {{0, rotations.back().value}, {2.6f, LookEuler(low, landing + vec3(6, 0, 10))}},
                  engine::Interpolation::Smooth);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Drop", engine::ParameterType::Trigger);
    controller->AddState("Approach", approach);
    controller->AddState("Drop", drop);
    // The state, the parameter and the string sent by the intro clip's event all have to read
    // "Drop".
    controller->AddAnyStateTransition("Drop").When("Drop");
    controller->SetDefaultState("Approach");
    return controller;
}

/// The transport: fuselage, wings, tail and tailplane, flying its run over the landing zone.
void AddTransport(vec3 landing) {
    engine::GameObject& plane = engine::GameObject::Create("Transport");
    const glm::vec4 grey{0.38f, 0.42f, 0.40f, 1};
    // Each part is a unit shape scaled to size and parented to the plane, so moving the parent
    // alone flies the whole transport. X is the span and Z the length.
    auto part = [&](const char* name, vec3 at, vec3 size) {
        engine::GameObject& p = engine::GameObject::Create(name, &plane.transform());
        p.transform().SetLocalPosition(at);
        p.transform().SetLocalScale(size);
        engine::Material look;
        look.color = grey;
        p.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, look);
    };
    part("Fuselage", {0, 0, 0}, {3.2f, 3.2f, 20});
    part("Wings", {0, 1.2f, 1}, {30, 0.4f, 4});
    part("Tail", {0, 3, -9}, {0.4f, 4, 3});
    part("Tailplane", {0, 1.8f, -9}, {10, 0.3f, 2.4f});
    const vec3 from = TransportAt(landing, 0), to = TransportAt(landing, kTransportSeconds);
    // The run is straight, so one heading serves both ends and the two equal keys hold it steady.
    const vec3 heading = LookEuler(from, to);
    auto flight = std::make_shared<engine::AnimationClip>("Flight", engine::WrapMode::ClampForever);
    flight->Position("", {{0, from}, {kTransportSeconds, to}})
        .Rotation("", {{0, heading}, {kTransportSeconds, heading}});
    plane.AddComponent<engine::Animation>().AddClip(flight);
}

/// Open ground round the level, so the view from the air never ends at the level's edge.
void AddOutskirts(const engine::LevelData& level) {
    engine::GameObject& ground = engine::GameObject::Create("Outskirts");
    // Set 0.6 below zero, so that it does not share a plane with level ground at height 0.
    ground.transform().SetPosition({0, -0.6f, 0});
    ground.transform().SetLocalScale({60, 1, 60});
    engine::Material look;
    look.color = {0.36f, 0.37f, 0.30f, 1};
    // Takes the colour of the level's first shape, darkened to 85% (0.4 becomes 0.34) with full
    // alpha. The colour above is used only when the level has no shapes.
    if (!level.shapes.empty()) look.color = glm::vec4(level.shapes.front().material.color * 0.85f, 1);
    ground.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, look);
}

void AddTitle(int episode, const std::string& place) {
    RectTransform& canvas = engine::UISystem::CreateCanvas("IntroTitle", 1);
    // A match of 1 scales the canvas by screen height, so the bars and title keep their share of
    // the height on wide and narrow screens.
    canvas.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    // One bar for the top edge and one for the bottom. Anchors spanning 0 to 1 stretch it across
    // the screen, and a pivot on the same edge makes its 130 units grow inwards.
    for (float y : {1.0f, 0.0f}) {
        RectTransform& bar = engine::UISystem::CreateElement("Bar", canvas);
        bar.anchorMin = {0, y};
        bar.anchorMax = {1, y};
        bar.pivot = {0.5f, y};
        bar.sizeDelta = {0, 130};
        AddPicture(bar, {}, {0, 0, 0, 1}).raycastTarget = false;
    }
    RectTransform& title = Element("Title", canvas, kBottomLeft, {120, 190}, {1200, 110});
    Label(title, "EPISODE " + std::to_string(episode + 1),
          {.size = 84, .color = palette::kAccent, .style = FontStyle::Bold});
    // At 140 up, the place name clears the 130-high lower bar by 10.
    RectTransform& where = Element("Place", canvas, kBottomLeft, {124, 140}, {1200, 60});
    Label(where, place, {.size = 40, .color = palette::kText});
}

/// The intro's own sound: the transport's engines, the jump, the wind and the landing.
engine::AudioSource& Loop(engine::GameObject& object, const char* clip, float volume, float pitch) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(LoadSound(clip));
    source.SetLoop(true);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    return source;
}

// Instance is used when the holder has already registered itself. Otherwise the holder
// AddPersistence has just made may not have woken yet, so it is looked up by name. If neither is
// found, the selection is left alone.
void SelectEpisode(int episode) {
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedEpisode = episode;
    else if (engine::GameObject* fresh = engine::GameObject::Find("MMDataPersistenceHolder"))
        if (auto* holder = fresh->GetComponent<MMDataPersistenceHolderScript>())
            holder->selectedEpisode = episode;
}

}  // namespace

void BuildEpisodeIntro(int episode) {
    AddPersistence();
    SelectEpisode(episode);
    const engine::LevelData level = LoadShippedLevel(EpisodeLevelFile(episode));
    engine::BuildLevel(level, NavCacheDirectory());
    AddOutskirts(level);
    // A level without player spawns uses the origin as its landing point.
    const vec3 landing = level.playerSpawns.empty() ? vec3(0) : level.playerSpawns.front().position;
    engine::GameObject& eye = engine::GameObject::Create("IntroCamera");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>().fieldOfView = 58;
    auto& camAnimator = eye.AddComponent<engine::Animator>(CameraMoves(landing));
    AddTransport(landing);
    AddTitle(episode, level.name);
    engine::GameObject& intro = engine::GameObject::Create("GameIntro");
    auto& handler = intro.AddComponent<GameIntroHandlerScript>();
    handler.isSwitchScene = true;
    handler.camAnimator = &camAnimator;
    handler.jumpSFX = LoadSound("player/jump.wav");
    intro.AddComponent<engine::AudioSource>();
    // The engines have a child object of their own, so they can be silenced without touching the
    // sources on the intro object.
    engine::GameObject& engines = engine::GameObject::Create("TransportEngines", &intro.transform());
    handler.toDisableaudioSource = &Loop(engines, "weapons/minigun_spin_loop.wav", 0.7f, 0.45f);
    engines.AddComponent<PlayOnEnable>();
    engine::AudioSource& landingSound = intro.AddComponent<engine::AudioSource>();
    landingSound.SetClip(LoadSound("player/land.wav"));
    // Kept silent until the handler, which gets it as the source to enable, switches it on.
    landingSound.SetEnabled(false);
    handler.toEnableaudioSource = &landingSound;
    intro.AddComponent<enablesceneobj>().GameIntroHandlerScript = &handler;
    auto beats = std::make_shared<engine::AnimationClip>("Intro");
    // Events call methods by name, so these strings must match the methods of the components on
    // this same object. The camera and the jump sound share a time, and the landing follows 0.8 s
    // later.
    beats->Event(kDropAt, "TriggerCamAnimation", std::string("Drop"))
        .Event(kDropAt, "TriggerJumpSFX")
        .Event(kLandAt, "DoDisableAudioSource")
        .Event(kLeaveAt, "_Enable");
    intro.AddComponent<engine::Animation>().AddClip(beats);
}

}  // namespace content
