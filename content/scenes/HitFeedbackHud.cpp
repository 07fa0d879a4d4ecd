/*
 * Draws the fight feedback pictures in code and hangs them on the HUD. The cross, arc and vignette
 * are painted white into pixmaps and added to the shared sprite library by name, and the colour
 * comes from the tint of the image that shows them. The images start at zero alpha, so nothing is
 * seen until the component holding them raises it. AddHitFeedback then links the pieces to the
 * player: the controller gets the damage screen's animator, the firer gets the hit marker, and the
 * arcs' component sits on the player itself.
 */
#include "content/scenes/HitFeedbackHud.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/SoundSet.h"
#include "content/scenes/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pixmap.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/mission/DamageDirectionIndicator.h"
#include "game/mission/DamageScreenFlash.h"
#include "game/mission/HitMarker.h"
#include "game/mission/LowHealthWarning.h"
#include "game/player/playercontroller.h"
#include "game/weapons/raycastfire.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kDamageArcs = 3;
// The sprite is 256 pixels wide, so one pixel becomes 1.875 units and the band from 96 to 124
// pixels lies about 180 to 232 units from the crosshair.
constexpr float kArcSize = 480;  ///< canvas units across the square the arc turns in

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

/// Four ticks on the diagonals round the crosshair's centre, white to be tinted.
engine::Sprite CrossSprite() {
    constexpr float kSide = 128, kInner = 24, kOuter = 58, kHalfWidth = 5.5f;
    engine::Pixmap pixels(static_cast<int>(kSide), static_cast<int>(kSide));
    const glm::vec2 centre(kSide / 2);
    for (const glm::vec2 diagonal :
         {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        // Scaling by one over the square root of two gives a unit vector, so kInner and kOuter are
        // true pixel distances. The (1, 1) tick runs from about 17 to 41 pixels off centre on both
        // axes, and its rounded end stays well inside the 64-pixel half side.
        const glm::vec2 d = diagonal * 0.70710678f;
        pixels.FillCapsule(centre + d * kInner, centre + d * kOuter, kHalfWidth, glm::vec4(1));
    }
    return Sprites().Add("HitMarkerCross", pixels);
}

/// The points of a band of the ring between `inner` and `outer` pixels from `centre`, `halfAngle`
/// degrees either side of straight up.
std::vector<glm::vec2> ArcBand(glm::vec2 centre, float inner, float outer, float halfAngle) {
    constexpr int kSteps = 24;
    std::vector<glm::vec2> points;
    // The outer edge is walked from left to right and the inner one back from right to left, so
    // the 50 points go once round the outline. Walking both the same way would make the polygon
    // cross itself.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i <= kSteps; ++i) {
            const float t = side == 0 ? static_cast<float>(i) / kSteps : 1 - static_cast<float>(i) / kSteps;
            // The angle is measured from straight up: with a halfAngle of 38, t = 0 gives -38
            // degrees, 0.5 gives 0 and 1 gives 38. Sine therefore goes with x, and the cosine is
            // negated because pixmap rows run downwards.
            const float a = glm::radians(-halfAngle + 2 * halfAngle * t);
            const float r = side == 0 ? outer : inner;
            points.emplace_back(centre + r * glm::vec2(std::sin(a), -std::cos(a)));
        }
    return points;
}

/// A red arc at the top of a square, brightest in its middle and fading towards its ends and
/// edges: turned to point at a shooter.
engine::Sprite ArcSprite() {
    constexpr int kSide = 256, kLayers = 10;
    engine::Pixmap pixels(kSide, kSide);
    const glm::vec2 centre(kSide / 2.0f);
    for (int i = 0; i < kLayers; ++i) {
        const float t = static_cast<float>(i) / (kLayers - 1);  // 0 the widest, faintest layer
        // Layers shrink inside one another, from 38 degrees and 96 to 124 pixels at i = 0 to 14
        // degrees and 103 to 118 pixels at i = 9. Their faint alpha piles up where they overlap,
        // which makes the soft edge. The outer radius must stay below 128, or the arc is cut off
        // at the square's side.
        const float half = 38 - 24 * t, inner = 96 + 7 * t, outer = 124 - 6 * t;
        pixels.FillPolygon(ArcBand(centre, inner, outer, half), {1, 1, 1, 0.16f});
    }
    return Sprites().Add("DamageArc", pixels);
}

/// Clear in the middle, growing red towards the edges of the screen.
engine::Sprite VignetteSprite() {
    constexpr int kSide = 256, kRings = 48;
    engine::Pixmap pixels(kSide, kSide);
    const glm::vec2 centre(kSide / 2.0f);
    constexpr float kClear = 78, kEdge = 184;  // the corners lie 181 pixels out
    for (int i = 0; i < kRings; ++i) {
        // The 106 pixels between kClear and kEdge are split into 48 rings about 2.2 pixels wide,
        // the first from 78 to 80.2. kEdge lies past the corners so that they are covered too.
        const float inner = kClear + (kEdge - kClear) * static_cast<float>(i) / kRings;
        const float outer = kClear + (kEdge - kClear) * static_cast<float>(i + 1) / kRings;
        const float t = static_cast<float>(i) / (kRings - 1);
        // The extra half pixel overlaps the next ring so that no thin gap shows between them.
        // Squaring t keeps the glow low until near the corners: alpha is about 0.2 at the middle
        // of a side and 0.86 in a corner.
        pixels.FillRing(centre, outer + 0.5f, inner, {1, 1, 1, t * t * 0.9f});
    }
    return Sprites().Add("LowHealthVignette", pixels);
}

/// A full-screen picture that never catches a finger.
engine::Image& Overlay(engine::RectTransform& hud, const char* name, const engine::Sprite& sprite,
                       glm::vec4 color) {
    engine::RectTransform& rt = engine::UISystem::CreateElement(name, hud);
    rt.Stretch();
    engine::Image& image = AddPicture(rt, sprite, color);
    image.raycastTarget = false;
    return image;
}

// Adds a new source to `object` on each call, with no spatial blend, so the sound is as loud
// wherever the listener stands.
engine::AudioSource& FlatSource(engine::GameObject& object, float volume) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetSpatialBlend(0);
    source.SetVolume(volume);
    return source;
}

// The marker has three looks for body, head and kill, each larger and longer than the one before,
// so that a better hit reads at a glance. All three share one image and one source.
void AddHitMarker(engine::RectTransform& hud, engine::GameObject& player) {
    engine::RectTransform& rt = Element("HitMarker", hud, kCentre, {0, 0}, {56, 56});
    engine::Image& cross = AddPicture(rt, CrossSprite(), glm::vec4(0));
    cross.raycastTarget = false;
    auto& marker = rt.gameObject().AddComponent<HitMarker>();
    marker.marker = &cross;
    marker.source = &FlatSource(rt.gameObject(), 0.8f);
    marker.body = {
        .color = {1, 1, 1, 0.95f}, .size = 60, .seconds = 0.22f, .sound = LoadSound("ui/hit_marker.wav")};
    marker.head = {
        .color = palette::kGold, .size = 76, .seconds = 0.35f, .sound = LoadSound("ui/hit_headshot.wav")};
    marker.kill = {
        .color = palette::kRed, .size = 96, .seconds = 0.6f, .sound = LoadSound("ui/hit_kill.wav")};
    // A player with no raycastfire below it still gets the marker, but nothing is linked to it
    // here.
    if (auto* firer = player.GetComponentInChildren<raycastfire>(true)) firer->hitMarker = &marker;
}

// The arcs share one sprite and lie centred on the crosshair. As the arc is drawn at the top of
// its square, turning the square about its centre carries the arc round the crosshair.
void AddDamageArcs(engine::RectTransform& hud, engine::GameObject& player) {
    auto& indicator = player.AddComponent<DamageDirectionIndicator>();
    const engine::Sprite arc = ArcSprite();
    for (int i = 0; i < kDamageArcs; ++i) {
        engine::RectTransform& rt = Element("DamageArc", hud, kCentre, {0, 0}, glm::vec2(kArcSize));
        engine::Image& image = AddPicture(rt, arc, {0.95f, 0.08f, 0.06f, 0});
        image.raycastTarget = false;
        indicator.arcs.emplace_back(&image);
    }
}

/// The damage screen: its animator turns the controller's "isHit" and "isDeath" into flashes.
std::shared_ptr<const engine::AnimatorController> DamageScreenController() {
    // The clips animate no values; each only fires a named event just after its start, and the
    // fading is left to the component that answers it.
    auto hit = std::make_shared<engine::AnimationClip>("Hit");
    hit->Event(0.001f, "FlashHit").SetLength(0.05f);
    auto death = std::make_shared<engine::AnimationClip>("Death");
    death->Event(0.001f, "FlashDeath").SetLength(0.05f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("isHit", engine::ParameterType::Trigger);
    controller->AddParameter("isDeath", engine::ParameterType::Trigger);
    controller->AddState("Idle");
    // An exit time of 1 means the whole clip, so Hit falls back to Idle after 0.05 seconds. Death
    // has no such way back and holds until a trigger moves it.
    controller->AddState("Hit", hit).AddTransition("Idle").WithExitTime(1);
    controller->AddState("Death", death);
    controller->AddAnyStateTransition("Hit").When("isHit");
    controller->AddAnyStateTransition("Death").When("isDeath");
    return controller;
}

// The empty sprite leaves a plain red sheet over the screen. The flash component and the animator
// sit on the same object, so the clips' events can reach the flash.
void AddDamageScreen(engine::RectTransform& hud, playercontroller& controller) {
    engine::Image& red = Overlay(hud, "DamageScreen", {}, {0.75f, 0.02f, 0.02f, 0});
    auto& flash = red.gameObject().AddComponent<DamageScreenFlash>();
    flash.overlay = &red;
    auto& animator = red.gameObject().AddComponent<engine::Animator>(DamageScreenController());
    // Unscaled time keeps the flashes running at full speed when game time is slowed or stopped.
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    controller.damageScreen = &animator;
}

// The warning gets the controller whose health it watches, the edge picture and the heartbeat
// source, which sits on the same object as the picture.
void AddLowHealthWarning(engine::RectTransform& hud, playercontroller& controller) {
    engine::Image& edges = Overlay(hud, "LowHealthVignette", VignetteSprite(), {0.85f, 0.03f, 0.03f, 0});
    auto& warning = edges.gameObject().AddComponent<LowHealthWarning>();
    warning.player = &controller;
    warning.vignette = &edges;
    engine::AudioSource& loop = FlatSource(edges.gameObject(), 0.7f);
    loop.SetClip(LoadSound("player/heartbeat_loop.wav"));
    warning.heartbeat = &loop;
}

}  // namespace

// Without a playercontroller the glow and the damage screen are left out, as both need one, while
// the arcs and the marker are still built.
void AddHitFeedback(engine::RectTransform& hud, engine::GameObject& player) {
    auto* controller = player.GetComponent<playercontroller>();
    // Under the counters and the crosshair: the edges glow and flash behind them.
    if (controller) {
        AddLowHealthWarning(hud, *controller);
        AddDamageScreen(hud, *controller);
    }
    AddDamageArcs(hud, player);
    AddHitMarker(hud, player);
}

}  // namespace content
