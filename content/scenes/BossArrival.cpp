/*
 * Assembles the boss sequence as a tree of objects that stays switched off until a trigger needs
 * it. The root holds the camera, the warning card, the voice source, the fade and the handler that
 * runs them, while an animation clip serves as the timeline. The trigger and the boss tag live
 * outside that root, so switching the root off does not affect them. Everything is wired up while
 * building, and the root is deactivated once its parts are in place.
 */
#include "content/scenes/BossArrival.h"

#include <memory>

#include "content/HideAfterSeconds.h"
#include "content/SoundSet.h"
#include "content/scenes/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "game/cutscenes/BossArrivalTrigger.h"
#include "game/cutscenes/BossCutSceneHandler.h"
#include "game/menu/FadeAnimation.h"

namespace content {
namespace {

using namespace widgets;

// The fade canvas sits one above this, at 8, and the boss tag far below, at 2.
constexpr int kSequenceCanvasOrder = 7;
constexpr float kVoiceAt = 0.4f, kFadeAt = 3.4f;

RectTransform& SequenceCanvas(const char* name, GameObject& parent) {
    RectTransform& canvas = engine::UISystem::CreateCanvas(name, kSequenceCanvasOrder);
    canvas.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    canvas.gameObject().transform().SetParent(&parent.transform());
    return canvas;
}

/// The red card over the boss's face.
void AddWarningCard(GameObject& root) {
    RectTransform& canvas = SequenceCanvas("BossWarning", root);
    // The value serves as both anchor and pivot: 1 pins a bar to the top edge and 0 to the bottom,
    // so both extend 140 units inwards and frame the picture.
    for (float y : {1.0f, 0.0f}) {
        RectTransform& bar = engine::UISystem::CreateElement("Bar", canvas);
        bar.anchorMin = {0, y};
        bar.anchorMax = {1, y};
        bar.pivot = {0.5f, y};
        bar.sizeDelta = {0, 140};
        AddPicture(bar, {}, {0, 0, 0, 0.9f}).raycastTarget = false;
    }
    RectTransform& card = Element("Card", canvas, kTop, {0, -170}, {980, 150});
    AddPanel(card, {0.55f, 0.05f, 0.05f, 0.88f}, 20).raycastTarget = false;
    Label(card, "WARNING  -  BOSS INCOMING",
          {.size = 58, .color = palette::kText, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
}

/// Black over everything that clears in a second: the way back to the player's eyes.
GameObject& AddFadeIn(GameObject& root) {
    RectTransform& canvas = SequenceCanvas("BossFadeIn", root);
    // One order higher than the warning card, so that the black covers the card too.
    canvas.gameObject().GetComponent<engine::Canvas>()->sortingOrder = kSequenceCanvasOrder + 1;
    RectTransform& black = engine::UISystem::CreateElement("Black", canvas);
    black.Stretch();
    AddPicture(black, {}, {0, 0, 0, 1}).raycastTarget = false;
    canvas.gameObject().AddComponent<engine::CanvasGroup>();
    auto& fade = canvas.gameObject().AddComponent<FadeAnimation>();
    fade.from = 1;
    fade.to = 0;
    fade.seconds = 1;
    // Kept off so that the black does not hide the sequence before its fade is due.
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

/// "BOSS" over the HUD for a few seconds once the sequence is over.
GameObject& AddBossTag() {
    // This canvas gets no parent, because it has to stay visible after the sequence's own objects
    // are switched off.
    RectTransform& canvas = engine::UISystem::CreateCanvas("BossTag", 2);
    canvas.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    RectTransform& tag = Element("Tag", canvas, kTop, {0, -170}, {620, 96});
    AddPanel(tag, {0.55f, 0.05f, 0.05f, 0.8f}, 20).raycastTarget = false;
    Label(tag, "THE BOSS IS HERE", {.size = 40, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    canvas.gameObject().AddComponent<HideAfterSeconds>().seconds = 4;
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

}  // namespace

void BuildBossArrival(std::vector<engine::Ref<engine::CanvasGroup>> hud) {
    GameObject& root = GameObject::Create("BossArrival");
    GameObject& eye = GameObject::Create("Camera", &root.transform());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.depth = 6;
    camera.fieldOfView = 50;
    AddWarningCard(root);
    auto& voice = root.AddComponent<engine::AudioSource>();
    voice.SetClip(LoadSound("voice/start_1.wav"));
    auto& handler = root.AddComponent<BossCutSceneHandler>();
    handler.UI = std::move(hud);
    handler.fadeInEffect = &AddFadeIn(root);
    handler.rootObj = &root;
    handler.bossIsComingTag = &AddBossTag();
    auto clip = std::make_shared<engine::AnimationClip>("Arrival");
    // The clip gets two events and no curves, so it works purely as a timer: the voice at 0.4
    // seconds, the fade 3 seconds later.
    clip->Event(kVoiceAt, "PlayVO").Event(kFadeAt, "EnableFadeIn");
    root.AddComponent<engine::Animation>().AddClip(clip);
    root.SetActive(false);
    // The trigger has an object of its own because the root has just been switched off, and a
    // component on it would be inactive too.
    auto& trigger = GameObject::Create("BossArrivalTrigger").AddComponent<BossArrivalTrigger>();
    trigger.sequence = &root;
    trigger.camera = &eye;
}

}  // namespace content
