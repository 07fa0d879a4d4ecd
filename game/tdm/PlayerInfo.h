#pragma once
// One member of a team-deathmatch side: who it is and how its match is going.
#include <string>

struct PlayerInfo {
    int playerID = 0;        ///< index of the member in its team list
    std::string playerName;  ///< shown in kill slides, name tags and the result table
    int playerKills = 0;
    int playerDeaths = 0;

    PlayerInfo() = default;
    PlayerInfo(int id, std::string name) : playerID(id), playerName(std::move(name)) {}

    /// Set the four fields; the flag picture is accepted and not kept.
    void FillInfo(int id, std::string name, int /*playerFlagSprite*/, int kills, int deaths) {
        playerID = id;
        playerName = std::move(name);
        playerKills = kills;
        playerDeaths = deaths;
    }
};
