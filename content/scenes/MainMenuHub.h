#pragma once
// The main menu as the hub of the game: the home screen over a 3D shot of the player's soldier,
// with the header (avatar, name, flag, kills, headshots, coins), PLAY and the entries STORY, TEAM
// DEATHMATCH, STORE, SQUAD, PROFILE, RANKS and SETTINGS, TRAINING and QUIT; behind them the mode
// choice, the story missions, the campaign list, the arena choice and the exit prompt. BACK, Esc
// and a gamepad's B step back through the panels opened.
#include <array>
#include <string_view>

namespace content {

/// The flags' countries by flag id ("SelectedFlagID").
inline constexpr std::array<std::string_view, 20> kFlagCountries{
    "France",  "Italy",     "Ireland",  "Belgium", "Germany", "Russia",     "Netherlands",
    "Austria", "Indonesia", "Poland",   "Ukraine", "Japan",   "Bangladesh", "Switzerland",
    "Vietnam", "Turkey",    "Pakistan", "India",   "Brazil",  "China"};
/// Avatar icons the profile offers ("playerIconID").
inline constexpr int kAvatarIcons = 5;

void BuildMainMenuHub();

}  // namespace content
