/*
 * Copies both teams' kill counts into the labels when enabled; the labels do not follow kills
 * scored while it stays on.
 */
#include "game/tdm/MultiplayerResultDesplayer.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/tdm/DTMManagerScript.h"

void MultiplayerResultDesplayer::OnEnable() {
    const DTMManagerScript* match = DTMManagerScript::Instance;
    if (!match) return;
    if (engine::Text* a = teamATM.get()) a->text = std::to_string(match->TeamAKills);
    if (engine::Text* b = teamBTM.get()) b->text = std::to_string(match->TeamBKills);
}
