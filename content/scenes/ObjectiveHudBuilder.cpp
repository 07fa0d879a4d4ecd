/*
 * Builds the canvas that shows a mission's objective and wires it to the scripts that drive it.
 * Small builders add the marker, the objective line and clock, the task bars and the plant button,
 * storing pointers to the changing parts in ObjectiveHud and in the task script. The parts that
 * the objectives themselves need go back to the caller in ObjectiveHudParts. At the end the canvas
 * is registered with the gameplay UI and with the victory tags found in the world, so those
 * objects have to exist before the HUD is built.
 */
#include "content/scenes/ObjectiveHudBuilder.h"

#include "content/HoldButton.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/UI_fillbar.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/ObjectiveHud.h"
#include "game/mission/VictorySoloTagHandlerScript.h"

namespace content {
namespace {

using namespace widgets;

// Asked for anew on each use, so no reference to the library outlives the UI system it came from.
engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

const TextStyle kCaption{.size = 30, .style = FontStyle::Bold, .effect = engine::TextEffect::Outline};

engine::Text& PlacedLabel(RectTransform& parent, const TextStyle& style, glm::vec2 anchor, glm::vec2 at,
                          glm::vec2 size) {
    // The label starts empty. A caller with a fixed caption sets the text on the returned
    // reference, and the others store its address for a script to fill.
    engine::Text& label = Label(parent, "", style);
    label.rectTransform().Place(anchor, at, size);
    return label;
}

/// The objective line under the health card and the clock under the mission counter.
void AddObjectiveLines(RectTransform& hud, ObjectiveHud& objective) {
    RectTransform& card = Element("Objective", hud, kTopLeft, {32, -124}, {700, 64});
    AddPanel(card, palette::kPanel);
    AddPicture(Element("Dot", card, {0, 0.5f}, {18, 0}, {22, 22}), Sprites().Disc(), palette::kAccent);
    // The text and its panel are handed over separately, so the whole card can be switched as well
    // as the words changed.
    objective.objectiveTM =
        &PlacedLabel(card, {.size = 28, .style = FontStyle::Bold}, {0, 0.5f}, {52, 0}, {640, 50});
    objective.objectivePanel = &card.gameObject();
    RectTransform& clock = Element("ObjectiveClock", hud, kTop, {0, -120}, {220, 60});
    AddPanel(clock, palette::kPanel, 30);
    objective.timerTM = &PlacedLabel(
        clock,
        {.size = 36, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        kCentre, {0, 0}, {200, 54});
    objective.timerPanel = &clock.gameObject();
}

/// The marker: a diamond over the place with its distance, on a layer as big as the screen.
void AddMarker(RectTransform& hud, ObjectiveHud& objective) {
    // The layer fills the canvas and the marker is anchored to its lower left corner, so the
    // marker's position counts from that corner of the screen.
    RectTransform& layer = engine::UISystem::CreateElement("MarkerLayer", hud);
    layer.Stretch();
    RectTransform& marker = Element("ObjectiveMarker", layer, kBottomLeft, {0, 0}, {56, 56});
    // With the pivot in the middle, the marker's position names the centre of the diamond and not
    // a corner of its 56 by 56 box.
    marker.pivot = {0.5f, 0.5f};
    AddPicture(Centred("Diamond", marker, kCentre, {0, 0}, {40, 40}), Sprites().Ring(10), palette::kAccent)
        .transform()
        .SetLocalEulerAngles({0, 0, 45});
    AddPicture(Centred("Core", marker, kCentre, {0, 0}, {14, 14}), Sprites().Disc(), palette::kAccent);
    // Hangs below the marker as its child, so it follows when the marker moves.
    objective.distanceTM = &PlacedLabel(marker,
                                        {.size = 24,
                                         .color = palette::kAccent,
                                         .style = FontStyle::Bold,
                                         .align = TextAnchor::MiddleCenter,
                                         .effect = engine::TextEffect::Outline},
                                        kBottom, {0, -30}, {160, 32});
    objective.marker = &marker;
}

/// A task bar: a track whose fill (child 0) grows as the task runs, its caption above it.
GameObject& TaskBar(RectTransform& hud, const char* name, const char* caption, glm::vec4 color) {
    // The three bars take the same place on the screen, so two shown together would cover each
    // other.
    RectTransform& task = Element(name, hud, kCentre, {0, -190}, {520, 22});
    AddPanel(task, palette::kTrack, 8);
    // Created before the caption to be the first child. Adding another child ahead of it would
    // shift the index by which the fill is known.
    RectTransform& fillRt = engine::UISystem::CreateElement("Fill", task);
    fillRt.Stretch(3);
    engine::Image& fill = AddPicture(fillRt, {}, color);
    // A filled image is cut by fillAmount and not resized, so the bar grows without a change of
    // layout. It starts at 0, which shows an empty track.
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0;
    PlacedLabel(task,
                {.size = 26,
                 .color = color,
                 .style = FontStyle::Bold,
                 .align = TextAnchor::MiddleCenter,
                 .effect = engine::TextEffect::Outline},
                kTop, {0, 40}, {520, 36})
        .text = caption;
    task.gameObject().SetActive(false);
    return task.gameObject();
}

/// The task list; the bomb's clock sits where the objective clock would.
engine::Text& AddTasks(RectTransform& hud) {
    // The script sits on the HUD's root, which stays active while the bars themselves are switched
    // off.
    auto& tasks = hud.gameObject().AddComponent<storyModeAlt::UI_fillbar>();
    GameObject& wires = TaskBar(hud, "DefuseTask", "CUTTING THE WIRES", palette::kGold);
    GameObject& flag = TaskBar(hud, "CaptureTask", "CAPTURING", palette::kTeal);
    GameObject& untie = TaskBar(hud, "RescueTask", "FREEING THE HOSTAGE", palette::kAccent);
    // Uses the same anchor and offset as ObjectiveClock, so the two clocks are meant to be seen
    // one at a time.
    RectTransform& clock = Element("BombTimerTask", hud, kTop, {0, -120}, {260, 60});
    AddPanel(clock, {0.35f, 0.04f, 0.04f, 0.85f}, 30);
    engine::Text& timer = PlacedLabel(
        clock,
        {.size = 36, .color = palette::kRed, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        kCentre, {0, 0}, {240, 54});
    // Five minutes, the same 300 seconds that the objective setup gives the defuse bomb. If that
    // limit changes, this starting text has to follow.
    timer.text = "05:00";
    clock.gameObject().SetActive(false);
    // The position in this list identifies the task: 0 wires, 1 hostage, 2 flag, 3 bomb clock. It
    // differs from the order of creation above, where the flag comes before the hostage.
    tasks.tasks = {&wires, &untie, &flag, &clock.gameObject()};
    return timer;
}

/// HOLD TO PLANT, shown while the player stands at the site with the bomb.
GameObject& AddPlantButton(RectTransform& hud, engine::Image*& fillOut) {
    RectTransform& button = Element("PlantButton", hud, kBottom, {0, 230}, {340, 96});
    AddPanel(button, {0.55f, 0.1f, 0.06f, 0.9f}, 30);
    RectTransform& fillRt = engine::UISystem::CreateElement("Fill", button);
    fillRt.Stretch(6);
    engine::Image& fill = AddPicture(fillRt, {}, {1, 0.6f, 0.1f, 0.55f});
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0;
    // The fill covers nearly the whole button, so it must let touches through to the panel beneath
    // it.
    fill.raycastTarget = false;
    Label(button, "HOLD TO PLANT", {.size = 32, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    // Has no item yet. BuildBombSite connects it to the planting spot once that exists.
    button.gameObject().AddComponent<HoldButton>();
    button.gameObject().SetActive(false);
    // The button is the return value, so the fill goes out through the caller's pointer.
    fillOut = &fill;
    return button.gameObject();
}

}  // namespace

ObjectiveHudParts BuildObjectiveHud() {
    RectTransform& hud = engine::UISystem::CreateCanvas("ObjectiveHUD", 1);
    hud.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    // Must be added before the loop over the victory tags, which fetches it from the HUD and
    // passes it on.
    hud.gameObject().AddComponent<engine::CanvasGroup>();
    auto& objective = hud.gameObject().AddComponent<ObjectiveHud>();
    AddMarker(hud, objective);
    AddObjectiveLines(hud, objective);
    ObjectiveHudParts parts;
    parts.bombTimer = &AddTasks(hud);
    parts.plantButton = &AddPlantButton(hud, parts.plantFill);
    // Without the manager object or its script the HUD is still built and returned, but it does
    // not join the lists of things hidden for panels.
    if (GameObject* manager = GameObject::Find("GP_UIManager"))
        if (auto* ui = manager->GetComponent<GP_UIManagerScript>()) {
            ui->HideScreenThingsForPanels.emplace_back(&hud.gameObject());
            ui->otherUI.emplace_back(&hud.gameObject());
        }
    // The victory tag stands alone over the frozen game.
    for (const auto& object : engine::World::Current().objects())
        if (auto* tag = object->GetComponent<VictorySoloTagHandlerScript>())
            tag->canvases.emplace_back(hud.gameObject().GetComponent<engine::CanvasGroup>());
    // The pointers refer to objects that belong to the canvas, so they hold as long as the HUD
    // does.
    return parts;
}

}  // namespace content
