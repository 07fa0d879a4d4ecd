#pragma once
// Strict UTF-8: validation for stored keys and values, and code point by code point reading for
// text typed by the player or handed to the platform.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// True when `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
/// encodings, no UTF-16 surrogates (U+D800..U+DFFF) and nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

/// The code point starting at byte `at`, moving `at` past it; nullopt for a malformed sequence,
/// with `at` moved past its first byte only.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at);

/// Control characters (C0, DEL, C1) and the invisible marks that reorder or hide text (bidi
/// embeddings, overrides, isolates and marks): nothing a name or a link should carry.
bool IsControlOrBidi(char32_t codePoint);

/// Invisible formatting characters that would let two names look alike or a name look empty:
/// zero-width spaces and joiners, the soft hyphen, word joiners, the byte order mark, fillers and
/// tag characters.
bool IsInvisibleFormat(char32_t codePoint);

/// Space characters of any width (the ASCII space, no-break, ideographic and the rest).
bool IsSpace(char32_t codePoint);

}  // namespace engine
