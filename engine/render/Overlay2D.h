#pragma once
// The 2D triangles of one frame in submission order, grouped into runs that share a texture and a
// clip rectangle, so a back-end draws each run with one call.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

struct Draw2DBatch {
    TextureId texture;
    bool clipped = false;
    ClipRect clip;            ///< valid when clipped
    std::uint32_t first = 0;  ///< first vertex
    std::uint32_t count = 0;  ///< vertices
};

class Overlay2D {
public:
    void Add(std::span<const Vertex2D> vertices, TextureId texture);
    /// Add a solid rectangle in screen pixels.
    void AddRect(const ClipRect& rect, const glm::vec4& color);
    void PushClip(const ClipRect& rect);
    void PopClip();
    /// Add another overlay's batches after this one's.
    void Append(const Overlay2D& other);
    void Clear();

    std::span<const Vertex2D> vertices() const { return vertices_; }
    std::span<const Draw2DBatch> batches() const { return batches_; }
    int clipDepth() const { return static_cast<int>(clips_.size()); }

private:
    void AddBatch(TextureId texture, bool clipped, const ClipRect& clip, std::span<const Vertex2D> vertices);

    std::vector<Vertex2D> vertices_;
    std::vector<Draw2DBatch> batches_;
    std::vector<ClipRect> clips_;
};

}  // namespace engine
