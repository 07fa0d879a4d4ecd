#pragma once
// Private to the prefs kit: strict UTF-8 validation for keys and string values.
#include <string_view>

namespace engine {

/// True when `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
/// encodings, no UTF-16 surrogates (U+D800..U+DFFF) and nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
