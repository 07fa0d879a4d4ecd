#pragma once
// The engine kits of a run: real window, sound and input for play, their headless back-ends for
// --headless, in the order the frame needs them.
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

/// Add store, input, animation, tweens, physics, navigation, bot AI, audio, renderer and UI. False (with `error`)
/// when the window cannot be made.
bool AddPlatformKits(engine::Engine& engine, const Options& options, const std::string& storePath,
                     std::string& error);

}  // namespace app
