/*
 * Writes one leaderboard row's texts and flag, skipping any widget that is not set; medals and
 * highlights are left to the caller.
 */
#include "game/menu/PlayerStatsSetterScript.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PlayerStatsSetterScript::SetPlayerData(int playerID, const std::string& playerName,
                                            const engine::Sprite& playerFlagSprite, int playerKills) {
    // The rank screen passes the place here, not the entry's id.
    if (playerIDText) playerIDText->text = std::to_string(playerID);
    if (playerNameText) playerNameText->text = playerName;
    if (playerFlagImage) playerFlagImage->sprite = playerFlagSprite;
    if (playerKillText) playerKillText->text = std::to_string(playerKills);
}
