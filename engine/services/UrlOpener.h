#pragma once
// Opens a web link in the platform's browser. Only http:// and https:// links are handed on, and
// they go straight to the platform's opener, never through a shell.
#include <string_view>

namespace engine {

/// True for an http:// or https:// link (the scheme in any letter case) with something after it.
bool IsWebLink(std::string_view url);

/// Open a web link; false (and an error line in the log) when it is not one or the platform refuses.
bool OpenURL(std::string_view url);

}  // namespace engine
