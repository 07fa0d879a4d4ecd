#pragma once
// The loading screen the splash scene makes: it survives every later scene load.

namespace content {

/// The overlay with its canvas (drawn over every other), backdrops, tips, bars and percentage.
void AddLoadingScreen();

}  // namespace content
