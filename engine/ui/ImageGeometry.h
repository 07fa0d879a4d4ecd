#pragma once
// Triangles of an image in screen pixels: a plain quad, a 9-slice panel, or a partial fill (the
// health bars, cooldown rings and progress bars of the HUD).
#include <span>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRect.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any of them (the
/// ring starts at that edge's middle).
enum class FillOrigin { Left, Right, Bottom, Top };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;  ///< 0..1
    bool clockwise = true;
};

namespace image_geometry {

void AddQuad(std::vector<Vertex2D>& out, const UIRect& rect, const glm::vec4& uv, const glm::vec4& color);
/// Nine quads; borders (picture pixels) drawn at `borderScale` screen pixels per picture pixel and
/// shrunk when the rectangle is smaller than both borders together.
void AddSliced(std::vector<Vertex2D>& out, const UIRect& rect, const Sprite& sprite, float borderScale,
               const glm::vec4& color);
void AddFilled(std::vector<Vertex2D>& out, const UIRect& rect, const glm::vec4& uv, const FillSettings& fill,
               const glm::vec4& color);
/// Total area of a triangle list (tests and fill checks).
float Area(std::span<const Vertex2D> triangles);

}  // namespace image_geometry
}  // namespace engine
