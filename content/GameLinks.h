#pragma once
// The web pages the game's link buttons open: its privacy policy, its own store page and the
// maker's other games.

namespace content {

inline constexpr const char* kPrivacyPolicyURL = "https://vaskstrike.example/privacy";
inline constexpr const char* kRateUsURL = "https://vaskstrike.example/store";
inline constexpr const char* kMoreGamesURL = "https://vaskstrike.example/games";

}  // namespace content
