#pragma once
// A tiny built-in 3 × 5 pixel font (digits, '.', ':', space and the capitals of "FPS MS") for the
// renderer's own read-outs, drawn as solid quads; real text is the UI kit's job.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace engine {

class Overlay2D;

class BitmapFont {
public:
    static constexpr int kGlyphWidth = 3, kGlyphHeight = 5;
    /// Draw `text` with its top-left at `origin`, each font pixel `pixel` screen pixels wide.
    /// Characters without a glyph are left blank.
    static void Draw(Overlay2D& out, std::string_view text, glm::vec2 origin, float pixel,
                     const glm::vec4& color);
    /// Width in screen pixels of `text` drawn at `pixel`.
    static float Width(std::string_view text, float pixel);
};

}  // namespace engine
