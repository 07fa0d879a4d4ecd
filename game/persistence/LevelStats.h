#pragma once
// One mission of the episode enemy table.
#include <string>

class LevelStats {
public:
    std::string LevelNo;          ///< "Level_" + number
    int enemiesInLevel = 0;       ///< enemy total of the mission
    bool isRandonEnemies = false; ///< the total is drawn when the mission starts and written back

    LevelStats() = default;
    LevelStats(std::string levelNo, int enemies, bool random)
        : LevelNo(std::move(levelNo)), enemiesInLevel(enemies), isRandonEnemies(random) {}
    void FillInfo(int enemies) { enemiesInLevel = enemies; }
};
