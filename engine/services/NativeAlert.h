#pragma once
// The platform's own message dialog. On the desktop it is SDL's message box over the game (the
// player dismisses it with OK); a headless run has no one to show it to and writes one log line.
#include <string_view>

namespace engine {

void ShowNativeAlert(std::string_view message);

}  // namespace engine
