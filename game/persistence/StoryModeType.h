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
