/*
 * Decodes UTF-8 one code point at a time and sorts code points into classes. ReadLead takes the
 * sequence length from the first byte, NextCodePoint adds the continuation bytes and checks the
 * result, and IsValidUtf8 repeats that to the end of the text. The predicates further down keep no
 * state and work on code points already decoded.
 */
#include "engine/core/Utf8.h"

#include <cstddef>

namespace engine {
namespace {

struct SequenceStart {
    std::size_t length;  ///< bytes in the sequence, 0 when the byte cannot start one
    char32_t bits;       ///< code point bits carried by the lead byte
    char32_t smallest;   ///< smallest code point this length may encode (anything less is overlong)
};

SequenceStart ReadLead(unsigned char lead) {
    if (lead < 0x80) return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07u, 0x10000};
    return {0, 0, 0};
}

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    // Needs at < text.size(), because text[first] is read unchecked. Moving at by one here means a
    // loop still advances after a failed return.
    const std::size_t first = at++;
    const SequenceStart start = ReadLead(static_cast<unsigned char>(text[first]));
    if (start.length == 0 || text.size() - first < start.length) return std::nullopt;
    char32_t codePoint = start.bits;
    for (std::size_t i = 1; i < start.length; ++i) {
        const auto next = static_cast<unsigned char>(text[first + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC starts with bits 2, becomes 0x82, then
        // 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // C0 80 decodes to 0, below the 0x80 minimum for two bytes, so it is rejected as overlong.
    if (codePoint < start.smallest || !IsScalarValue(codePoint)) return std::nullopt;
    at = first + start.length;
    return codePoint;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (!NextCodePoint(text, at)) return false;
    return true;
}

bool IsControlOrBidi(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069);
    return control || bidi;
}

bool IsInvisibleFormat(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kInvisible[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
        {0x200B, 0x200D}, {0x2060, 0x2065}, {0x206A, 0x206F},   {0x3164, 0x3164},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const Range& r : kInvisible)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

bool IsSpace(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace engine
