/*
 * Turns short read-outs into solid squares: each character is looked up as a 15-bit pattern, and
 * each set bit becomes one AddRect call on the overlay. Draw and Width use the same fixed advance,
 * so a caller can measure text before placing it. Characters without a pattern draw nothing but
 * still take up a full cell.
 */
#include "engine/render/BitmapFont.h"

#include <cstdint>

#include "engine/render/Overlay2D.h"

namespace engine {
namespace {

/// Rows top to bottom, 3 bits each (high bit = left column).
std::uint16_t Glyph(char c) {
    switch (c) {
        case '0':
            return 0b111'101'101'101'111;
        case '1':
            return 0b010'110'010'010'111;
        case '2':
            return 0b111'001'111'100'111;
        case '3':
            return 0b111'001'111'001'111;
        case '4':
            return 0b101'101'111'001'001;
        case '5':
            return 0b111'100'111'001'111;
        case '6':
            return 0b111'100'111'101'111;
        case '7':
            return 0b111'001'010'010'010;
        case '8':
            return 0b111'101'111'101'111;
        case '9':
            return 0b111'101'111'001'111;
        case '.':
            return 0b000'000'000'000'010;
        case ':':
            return 0b000'010'000'010'000;
        case 'F':
            return 0b111'100'110'100'100;
        case 'P':
            return 0b110'101'110'100'100;
        case 'S':
            return 0b011'100'010'001'110;
        case 'M':
            return 0b101'111'111'101'101;
        case 'A':
            return 0b010'101'111'101'101;
        case 'C':
            return 0b011'100'100'100'011;
        case 'D':
            return 0b110'101'101'101'110;
        case 'E':
            return 0b111'100'110'100'111;
        case 'H':
            return 0b101'101'111'101'101;
        case 'N':
            return 0b101'111'111'111'101;
        case 'O':
            return 0b010'101'101'101'010;
        case 'R':
            return 0b110'101'110'101'101;
        case 'T':
            return 0b111'010'010'010'010;
        case 'V':
            return 0b101'101'101'101'010;
        default:
            return 0;
    }
}

// One blank column separates neighbouring glyphs.
constexpr int kAdvance = BitmapFont::kGlyphWidth + 1;

}  // namespace

void BitmapFont::Draw(Overlay2D& out, std::string_view text, glm::vec2 origin, float pixel,
                      const glm::vec4& color) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint16_t bits = Glyph(text[i]);
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col) {
                // Row 0, column 0 sits in bit 14 and row 4, column 2 in bit 0. For '1' the top row
                // 010 has just bit 13 set, which is column 1.
                if (!((bits >> ((kGlyphHeight - 1 - row) * kGlyphWidth + (kGlyphWidth - 1 - col))) & 1))
                    continue;
                const float x = origin.x + (static_cast<float>(i) * kAdvance + col) * pixel;
                out.AddRect({x, origin.y + row * pixel, pixel, pixel}, color);
            }
    }
}

float BitmapFont::Width(std::string_view text, float pixel) {
    // The gap after the last glyph is not counted: three characters at pixel 2 give (3 * 4 - 1) *
    // 2 = 22. Empty text is handled apart, as the formula would give a negative width.
    return text.empty() ? 0 : (static_cast<float>(text.size()) * kAdvance - 1) * pixel;
}

}  // namespace engine
