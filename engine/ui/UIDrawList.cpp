/*
 * Triangles collect while the texture stays the same; a change of texture or clip sends them on
 * first, which keeps the drawing order.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/ui/ImageGeometry.h"

namespace engine {

void UIDrawList::Use(TextureId texture) {
    // The pending triangles use the old texture, so they go out before texture_ is replaced.
    if (texture != texture_) Flush();
    texture_ = texture;
}

void UIDrawList::Quad(const UIRect& r, const glm::vec4& uv, const glm::vec4& color, TextureId texture) {
    Use(texture);
    image_geometry::AddQuad(pending_, r, uv, color);
}

void UIDrawList::Triangles(std::span<const Vertex2D> vertices, TextureId texture) {
    Use(texture);
    pending_.insert(pending_.end(), vertices.begin(), vertices.end());
}

void UIDrawList::PushClip(const UIRect& rect) {
    // What is already queued belongs under the previous clip.
    Flush();
    draw_.PushClip({rect.min.x, rect.min.y, rect.width(), rect.height()});
}

void UIDrawList::PopClip() {
    Flush();
    draw_.PopClip();
}

void UIDrawList::Flush() {
    if (pending_.empty()) return;
    draw_.DrawTriangles(pending_, texture_);
    pending_.clear();
}

}  // namespace engine
