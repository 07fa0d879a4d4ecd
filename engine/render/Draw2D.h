#pragma once
// The renderer's 2D overlay: textured, coloured triangles in screen pixels (origin top-left,
// y down), drawn over the 3D frame in submission order. The UI toolkit and the touch controls draw
// through this; the null renderer records the calls so headless tests can inspect them.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>

namespace engine {

/// A texture owned by the renderer. 0 is "no texture": the renderer draws plain white × colour.
struct TextureId {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureId&) const = default;
};

struct Vertex2D {
    glm::vec2 position;  ///< screen pixels
    glm::vec2 uv;
    glm::vec4 color;  ///< linear RGBA multiplier, premultiplied by nothing
};

/// A clip rectangle in screen pixels (x, y of the top-left corner, width, height).
struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Draw2D {
public:
    virtual ~Draw2D() = default;
    /// RGBA8 pixels, rows top to bottom. Returns 0 on failure.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, bool smooth = true) = 0;
    virtual void UpdateTexture(TextureId texture, int width, int height, const std::uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    /// Queue triangles (3 vertices each) for this frame's overlay.
    virtual void DrawTriangles(std::span<const Vertex2D> vertices, TextureId texture) = 0;
    /// Clip further overlay draws to the intersection with `rect` until the matching PopClip.
    virtual void PushClip(const ClipRect& rect) = 0;
    virtual void PopClip() = 0;
    /// Size of the drawable in pixels.
    virtual glm::ivec2 screenSize() const = 0;
    /// False for a back-end that never shows its pictures (a headless run): pictures that only
    /// exist to be seen, such as rasterised text, need not be made for it.
    virtual bool showsPictures() const { return true; }
};

}  // namespace engine
