/*
 * Refreshes the objective display in every LateUpdate, in three steps: the task text, the mission
 * clock and the marker over the current beacon. The beacon, story handler, camera and renderer are
 * looked up afresh each frame, so any of them may come or go. Whatever depends on a missing one is
 * hidden or falls back to a default.
 */
#include "game/mission/ObjectiveHud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mission/ObjectiveBeacon.h"
#include "game/mission/StoryMode_handler.h"
#include "game/mission/mode_CaptureFlag.h"

namespace {

/// The marker floats this high over the place, about a head over a standing man.
constexpr float kMarkerHeight = 2.4f;
/// Pixels kept clear of the screen's edge by a marker held there.
constexpr float kEdge = 60;

// An empty result makes the caller hide the objective panel.
const char* DefaultObjective(StoryModeType type) {
    switch (type) {
        case StoryModeType::ClearArea:
        case StoryModeType::OtherMode:
        case StoryModeType::NonStory:
            return "Clear the area";
        default:
            return "";
    }
}

}  // namespace

void ObjectiveHud::LateUpdate() {
    const ObjectiveBeacon* beacon = ObjectiveBeacon::Current();
    const auto* story = storyModeAlt::StoryMode_handler::Instance;
    // The mode's default applies only when there is no beacon; a beacon with an empty caption
    // leaves the panel hidden.
    const std::string task = beacon ? beacon->caption : story ? DefaultObjective(story->CurrentMode) : "";
    if (objectiveTM) objectiveTM->text = task;
    if (objectivePanel) objectivePanel->SetActive(!task.empty());
    ShowClock();
    PlaceMarker();
}

void ObjectiveHud::ShowClock() {
    if (!timerTM) return;
    const auto* story = storyModeAlt::StoryMode_handler::Instance;
    // The -1 stands for no clock. The test below relies on it: a value of 0 or more means the
    // handler exists, so its mode can be read.
    const float left = story ? story->SecondsLeft() : -1;
    // A defuse bomb's clock is the bomb timer of the task list.
    const bool shown = left >= 0 && story->CurrentMode != StoryModeType::BombDiffuse;
    if (timerPanel) timerPanel->SetActive(shown);
    if (!shown) return;
    // Rounding up shows 59.2 seconds as 01:00 and keeps 00:00 for when the time is really up.
    const int whole = static_cast<int>(std::ceil(left));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    timerTM->text = text;
}

void ObjectiveHud::PlaceMarker() {
    if (!marker) return;
    const ObjectiveBeacon* beacon = ObjectiveBeacon::Current();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Renderer* renderer = engine::Renderer::Find();
    const engine::Transform* layer = marker->transform().parent();
    const auto* layerRect = layer ? layer->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // At the place itself the marker has done its work.
    const bool there =
        beacon && camera &&
        ((beacon->zone && beacon->zone->playerInside()) || beacon->Inside(camera->transform().position()));
    marker->gameObject().SetActive(beacon && camera && renderer && layerRect && !there);
    // Past this point the beacon, camera, renderer and layer rectangle are known to exist; the
    // code below uses them unchecked.
    if (!marker->gameObject().activeSelf()) return;
    const glm::ivec2 screen = renderer->screenSize();
    const glm::vec3 place = beacon->transform().position() + glm::vec3(0, kMarkerHeight, 0);
    glm::vec3 at = camera->WorldToScreenPoint(place, screen);
    // Flips y to count upwards: on a screen 1080 high, 200 becomes 880.
    glm::vec2 point(at.x, static_cast<float>(screen.y) - at.y);   // from the lower left
    // A point behind the camera projects mirrored, so x is flipped back: on a screen 1920 wide,
    // 500 becomes 1420.
    if (at.z <= 0) point = glm::vec2(screen.x - point.x, kEdge);  // behind: along the bottom edge
    // On a screen 1920 wide this holds x between 60 and 1860, so an objective out of view still
    // shows its direction at the edge.
    point.x = std::clamp(point.x, kEdge, static_cast<float>(screen.x) - kEdge);
    point.y = std::clamp(point.y, kEdge, static_cast<float>(screen.y) - kEdge);
    // Turns screen pixels into the layer's own units: at a scale of 2, pixel 800 becomes 400.
    marker->anchoredPosition = point / layerRect->pixelScale();
    if (distanceTM) {
        // Measured to the beacon itself, not to the raised marker, and with height included,
        // unlike the beacon's Inside test. A distance of 12.6 reads as 13 m.
        const float metres = glm::distance(camera->transform().position(), beacon->transform().position());
        distanceTM->text = std::to_string(static_cast<int>(std::lround(metres))) + " m";
    }
}
