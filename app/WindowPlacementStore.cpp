/*
 * Carries the window's size, position and fullscreen state from one run to the next as five
 * integers in the store. RememberWindow writes them and ApplyRememberedWindow checks size and
 * position before using them; both rely on the same key names.
 */
#include "app/WindowPlacementStore.h"

#include "engine/prefs/Prefs.h"

namespace app {
namespace {
constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kFullscreen = "WindowFullscreen";
constexpr int kSmallest = 320, kLargest = 16384;  // a window too small to play in is not reopened
constexpr int kFarthest = 100000;                 // desktops spanning several screens reach far
}  // namespace

void ApplyRememberedWindow(const engine::Prefs& prefs, engine::WindowConfig& config) {
    const int width = prefs.GetInt(kWidth, 0), height = prefs.GetInt(kHeight, 0);
    // A missing size reads as 0 and fails here, so a first run leaves config untouched, position
    // and fullscreen included.
    if (width < kSmallest || height < kSmallest || width > kLargest || height > kLargest) return;
    config.width = width;
    config.height = height;
    const int x = prefs.GetInt(kX, engine::WindowConfig::kCentred);
    const int y = prefs.GetInt(kY, engine::WindowConfig::kCentred);
    // One coordinate out of range centres both: x = 200 with y = 150000 keeps neither.
    const bool placed = x > -kFarthest && x < kFarthest && y > -kFarthest && y < kFarthest;
    config.x = placed ? x : engine::WindowConfig::kCentred;
    config.y = placed ? y : engine::WindowConfig::kCentred;
    config.fullscreen = prefs.GetInt(kFullscreen, 0) == 1;
}

void RememberWindow(engine::Prefs& prefs, const engine::WindowPlacement& placement) {
    // One transaction keeps the five values from the same placement together.
    prefs.Transaction([&] {
        prefs.SetInt(kX, placement.x);
        prefs.SetInt(kY, placement.y);
        prefs.SetInt(kWidth, placement.width);
        prefs.SetInt(kHeight, placement.height);
        prefs.SetInt(kFullscreen, placement.fullscreen ? 1 : 0);
    });
}

}  // namespace app
