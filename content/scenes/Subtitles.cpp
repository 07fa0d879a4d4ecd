#include "content/scenes/Subtitles.h"

#include <filesystem>
#include <string>
#include <unordered_map>

#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/scenes/Widgets.h"
#include "engine/core/DataFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/cutscenes/SubtitleDisplay.h"

namespace content {
namespace {

using namespace widgets;

constexpr std::size_t kMaxCaptionsBytes = 32 * 1024;
constexpr int kMaxCaptionsDepth = 2;
constexpr std::size_t kMaxCaptionLength = 200;

/// The words of each voice line by its clip's name (the file name without ".wav").
std::unordered_map<std::string, std::string> VoiceCaptions() {
    const std::string path = SoundsDirectory() + "/voice/captions.json";
    const engine::DataFileText file = engine::ReadDataFile(path, kMaxCaptionsBytes);
    if (!file.text) StopForBadData(file.error);
    std::string error;
    const auto json = engine::ParseJsonBounded(*file.text, kMaxCaptionsDepth, error);
    if (!json || !json->is_object())
        StopForBadData("captions.json: " + (json ? "expected an object" : error));
    std::unordered_map<std::string, std::string> captions;
    for (const auto& [file_name, words] : json->items()) {
        if (!words.is_string() || words.get_ref<const std::string&>().size() > kMaxCaptionLength)
            StopForBadData("captions.json: " + file_name + ": expected a caption of at most 200 characters");
        captions[std::filesystem::path(file_name).stem().string()] = words.get<std::string>();
    }
    return captions;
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
    line.gameObject().SetActive(false);
    display.Listen();
}

}  // namespace content
