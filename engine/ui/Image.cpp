/*
 * Turns an Image's settings into coloured triangles for the draw list. Draw picks the geometry
 * builder for the type, Turn then rotates the result in place, and the triangles are queued with
 * the sprite's texture.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Draw(UIDrawList& out, float alpha) {
    const glm::vec4 c = drawColor(alpha);
    if (c.a <= 0) return;
    const RectTransform& rt = rectTransform();
    const UIRect& rect = rt.screenRect();
    // The buffer must hold this draw's vertices alone, since Turn rotates all of them; reusing it
    // saves allocations.
    scratch_.clear();
    // Slicing needs a sprite's borders, so without one a plain box is drawn.
    if (type == Type::Sliced && sprite)
        image_geometry::AddSliced(scratch_, rect, sprite, borderScale * rt.pixelScale().x, c);
    else if (type == Type::Filled)
        image_geometry::AddFilled(scratch_, rect, sprite.uv,
                                  {fillMethod, fillOrigin, fillAmount, fillClockwise}, c);
    else
        image_geometry::AddQuad(scratch_, rect, sprite.uv, c);
    if (rotation != 0) Turn(rect.center());
    out.Triangles(scratch_, sprite.texture);
}

void Image::Turn(glm::vec2 centre) {
    // Screen pixels run y down, so a positive angle turns clockwise as seen.
    const float a = glm::radians(rotation);
    const float c = std::cos(a), s = std::sin(a);
    for (Vertex2D& v : scratch_) {
        const glm::vec2 d = v.position - centre;
        v.position = centre + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
}

}  // namespace engine
