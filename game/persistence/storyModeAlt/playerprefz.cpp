/*
 * Stores the companion switch as text through PlayerPrefs.
 */
#include "game/persistence/storyModeAlt/playerprefz.h"

#include "engine/prefs/PlayerPrefs.h"

namespace storyModeAlt {

void playerprefz::SetCompanion_ON(bool Value) { engine::PlayerPrefs::SetString(f_companion, Value ? "on" : "off"); }

// Only the exact text "on" counts; other stored text reads as false.
bool playerprefz::GetCompanion() { return engine::PlayerPrefs::GetString(f_companion, "on") == "on"; }

}  // namespace storyModeAlt
