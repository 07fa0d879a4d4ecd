#pragma once
// Work for the first screens that needs neither the window nor the engine: begun on worker threads
// as the run starts, it is done by the time the window is open and the splash is built.
#include <string>

namespace content {

/// Paint the loading screen's backdrops and decode the sound manager's clips from `assetsDir`.
void StartAhead(const std::string& assetsDir);

}  // namespace content
