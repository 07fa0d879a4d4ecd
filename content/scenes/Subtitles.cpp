/*
 * Builds one caption line on its own canvas and hands SubtitleDisplay everything it works with:
 * the label, the panel to show or hide, and the caption map keyed by clip name. Listen() comes
 * last, once all of these are set.
 */
#include "content/scenes/Subtitles.h"

#include <string>
#include <unordered_map>

#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/scenes/Widgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/cutscenes/CaptionsLoader.h"
#include "game/cutscenes/SubtitleDisplay.h"

namespace content {
namespace {

using namespace widgets;

/// The words of each voice line by its clip's name; a bad shipped file stops the game.
std::unordered_map<std::string, std::string> VoiceCaptions() {
    CaptionsLoadResult result = CaptionsLoader::Load(SoundsDirectory() + "/voice/captions.json");
    if (!result) StopForBadData(result.error);
    // A member of a local is not moved out by itself, so without std::move the whole map would be
    // copied.
    return std::move(result.captions);
}

}  // namespace

void BuildSubtitles() {
    RectTransform& canvas = engine::UISystem::CreateCanvas("Subtitles", 9);
    canvas.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    auto& display = canvas.gameObject().AddComponent<SubtitleDisplay>();
    RectTransform& line =
        Element("Line", canvas, kBottom, {0, 190}, {820, 70});  // clear of the touch buttons
    AddPanel(line, {0, 0, 0, 0.55f}, 14).raycastTarget = false;
    display.label =
        &Label(line, "", {.size = 34, .color = {1, 0.95f, 0.75f, 1}, .align = TextAnchor::MiddleCenter});
    display.panel = &line.gameObject();
    display.captions = VoiceCaptions();
    // Only the line is switched off; the display component sits on the canvas above it and stays
    // active.
    line.gameObject().SetActive(false);
    display.Listen();
}

}  // namespace content
