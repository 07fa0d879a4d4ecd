#pragma once
#include "app/CommandLine.h"

namespace app {

/// Run the game as the options say; returns the process exit code.
int RunGame(const Options& options);
/// `vaskstrike prefs dump|get KEY`: read the store without starting the game.
int RunPrefsCommand(const Options& options);

}  // namespace app
