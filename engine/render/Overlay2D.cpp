/*
 * Collects 2D triangles in one vertex list and cuts it into batches, each a contiguous range with
 * one texture and one clip state. Add takes its clip from the top of the clip stack, while Append
 * keeps the clips recorded in the other overlay; both end in AddBatch. Each PushClip needs a
 * matching PopClip.
 */
#include "engine/render/Overlay2D.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't overlap give a size of zero, not a negative one: x spans 0..10 and
    // 20..30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool SameClip(const Draw2DBatch& batch, bool clipped, const ClipRect& clip) {
    if (batch.clipped != clipped) return false;
    // Two unclipped runs match whatever their rectangles hold.
    return !clipped || (batch.clip.x == clip.x && batch.clip.y == clip.y && batch.clip.width == clip.width &&
                        batch.clip.height == clip.height);
}
}  // namespace

void Overlay2D::AddBatch(TextureId texture, bool clipped, const ClipRect& clip,
                         std::span<const Vertex2D> vertices) {
    if (vertices.empty()) return;
    // Only the last batch can grow; joining an earlier one would change the drawing order. A new
    // batch takes its first index from the list size, so it must be pushed before the vertices are
    // inserted.
    if (batches_.empty() || batches_.back().texture != texture || !SameClip(batches_.back(), clipped, clip))
        batches_.push_back({texture, clipped, clip, static_cast<std::uint32_t>(vertices_.size()), 0});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    batches_.back().count += static_cast<std::uint32_t>(vertices.size());
}

void Overlay2D::Add(std::span<const Vertex2D> vertices, TextureId texture) {
    // Drops a trailing partial triangle, so 8 vertices become 6. Leftovers would shift the corners
    // of later triangles merged into the same batch.
    const std::size_t whole = vertices.size() - vertices.size() % 3;
    AddBatch(texture, !clips_.empty(), clips_.empty() ? ClipRect{} : clips_.back(), vertices.first(whole));
}

void Overlay2D::AddRect(const ClipRect& r, const glm::vec4& color) {
    const Vertex2D a{{r.x, r.y}, {0, 0}, color}, b{{r.x + r.width, r.y}, {1, 0}, color};
    const Vertex2D c{{r.x + r.width, r.y + r.height}, {1, 1}, color}, d{{r.x, r.y + r.height}, {0, 1}, color};
    const std::array<Vertex2D, 6> quad{a, b, c, a, c, d};
    Add(quad, TextureId{});
}

void Overlay2D::PushClip(const ClipRect& rect) {
    // Storing the intersection makes the top entry the whole effective clip, so a nested clip can
    // shrink the area but not widen it.
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
}

void Overlay2D::PopClip() {
    if (clips_.empty()) return Log::Error("Draw2D: PopClip without a matching PushClip");
    clips_.pop_back();
}

void Overlay2D::Append(const Overlay2D& other) {
    for (const auto& batch : other.batches_)
        AddBatch(batch.texture, batch.clipped, batch.clip,
                 std::span(other.vertices_).subspan(batch.first, batch.count));
}

void Overlay2D::Clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
}

}  // namespace engine
