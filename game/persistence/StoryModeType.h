#pragma once
// Type of a story mission: the objective beside killing the enemies.
enum class StoryModeType {
    BombDiffuse = 0,
    BombPlant = 1,
    RescueMission = 2,
    CaptureFlag = 3,
    ClearArea = 4,
    OtherMode = 5,
    NonStory = 6,
};

/// The type's name as the game writes it ("BombDiffuse", … "NonStory").
constexpr const char* StoryModeTypeName(StoryModeType type) {
    switch (type) {
        case StoryModeType::BombDiffuse:
            return "BombDiffuse";
        case StoryModeType::BombPlant:
            return "BombPlant";
        case StoryModeType::RescueMission:
            return "RescueMission";
        case StoryModeType::CaptureFlag:
            return "CaptureFlag";
        case StoryModeType::ClearArea:
            return "ClearArea";
        case StoryModeType::OtherMode:
            return "OtherMode";
        case StoryModeType::NonStory:
            return "NonStory";
    }
    return "NonStory";
}
