/*
 * Turns the campaign's JSON text into mission records, checking each field as it is read. Load
 * fetches the file and hands its text to Parse, which walks the missions array and lets
 * ReadMission build one record per item. A failure at any stage comes back as the result's error
 * text, with no missions beside it.
 */
#include "game/story/CampaignLoader.h"

#include <array>
#include <filesystem>
#include <utility>

#include "engine/core/DataFile.h"
#include "engine/level/JsonField.h"

namespace {

// The campaign plays the five story objectives; the other members of the type are not missions.
constexpr std::array<std::pair<std::string_view, StoryModeType>, 5> kObjectives{{
    {"BombDiffuse", StoryModeType::BombDiffuse},
    {"BombPlant", StoryModeType::BombPlant},
    {"RescueMission", StoryModeType::RescueMission},
    {"CaptureFlag", StoryModeType::CaptureFlag},
    {"ClearArea", StoryModeType::ClearArea},
}};

// The bytes are taken as unsigned, so those of multi-byte UTF-8 characters (0x80 and up) pass; as
// signed values they would be negative and fail the first test.
bool IsPrintable(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

storyModeAlt::Story_Lvldata ReadMission(const engine::JsonField& field, int environmentCount) {
    field.ExpectObject({"env", "type", "description"});
    storyModeAlt::Story_Lvldata mission;
    const float env = field["env"].Number(0, static_cast<float>(environmentCount - 1));
    // The number arrives as a float already limited to the environment range. A value such as 2.5
    // becomes 2 when cast, differs from the original and is refused.
    if (env != static_cast<float>(static_cast<int>(env))) field["env"].Fail("expected a whole number");
    mission.env = static_cast<int>(env);
    mission.type = field["type"].OneOf(kObjectives);
    mission.LevelDiscription = field["description"].String(CampaignLoader::kMaxDescriptionLength);
    if (!IsPrintable(mission.LevelDiscription))
        field["description"].Fail("expected text without control characters");
    return mission;
}

}  // namespace

CampaignLoadResult CampaignLoader::Parse(std::string_view text, std::string_view sourceName,
                                         int environmentCount) {
    CampaignLoadResult result;
    result.error =
        engine::ReadJsonDocument(text, sourceName, kMaxBytes, kMaxDepth, [&](const engine::JsonField& root) {
            root.ExpectObject({"missions"});
            const std::vector<engine::JsonField> items = root["missions"].Items(kMaxMissions);
            if (items.empty()) root["missions"].Fail("expected at least one mission");
            for (const engine::JsonField& item : items)
                result.missions.push_back(ReadMission(item, environmentCount));
        });
    // Records read before the faulty one are already in the list; clearing them keeps a failed
    // result from passing for a short campaign.
    if (!result) result.missions.clear();
    return result;
}

CampaignLoadResult CampaignLoader::Load(const std::string& path, int environmentCount) {
    const engine::DataFileText file = engine::ReadDataFile(path, kMaxBytes);
    if (!file.text) return {{}, file.error};
    // Errors are labelled with the bare file name, not the whole path.
    return Parse(*file.text, std::filesystem::path(path).filename().string(), environmentCount);
}
