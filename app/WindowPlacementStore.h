#pragma once
// A desktop window opens where the player left it: place, size and fullscreen are kept in the
// store when the game ends and read back when it starts.
#include "engine/render/GLRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
class Prefs;
}

namespace app {

/// `config` with the remembered place, size and fullscreen, when the store has a sound record.
void ApplyRememberedWindow(const engine::Prefs& prefs, engine::WindowConfig& config);
void RememberWindow(engine::Prefs& prefs, const engine::WindowPlacement& placement);

}  // namespace app
