#pragma once
// An RGBA picture drawn in code, with anti-aliased shapes: what the UI's panels, icons, flags and
// avatars are made of. Coordinates are pixels, origin top-left; shapes blend over what is there.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace engine {

class Pixmap {
public:
    Pixmap(int width, int height, glm::vec4 fill = glm::vec4(0));

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* data() const { return pixels_.data(); }
    glm::vec4 At(int x, int y) const;

    void FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color);
    void FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
    void FillCircle(glm::vec2 center, float radius, glm::vec4 color);
    void FillRing(glm::vec2 center, float outer, float inner, glm::vec4 color);
    /// A convex or concave polygon (even-odd rule), points in order.
    void FillPolygon(std::span<const glm::vec2> points, glm::vec4 color);
    /// A thick line with round ends.
    void FillCapsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 color);
    /// A five-pointed star.
    void FillStar(glm::vec2 center, float outer, float inner, glm::vec4 color);
    /// Cut a rounded hole (alpha reduced by the shape's coverage).
    void EraseRoundedRect(glm::vec2 min, glm::vec2 max, float radius);
    /// Blend a picture of the same size over this one.
    void Composite(const Pixmap& over);
    /// Multiply alpha by a same-sized mask's alpha (rounded corners, round frames).
    void MultiplyAlpha(const Pixmap& mask);

private:
    template <class Coverage, class Op>
    void Paint(glm::vec2 min, glm::vec2 max, Coverage coverage, Op op);
    template <class Coverage>
    void PaintColor(glm::vec2 min, glm::vec2 max, glm::vec4 color, Coverage coverage);
    void Blend(int x, int y, glm::vec4 color, float coverage);
    std::uint8_t* Pixel(int x, int y) { return &pixels_[(std::size_t(y) * width_ + x) * 4]; }

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
