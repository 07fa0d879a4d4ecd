#pragma once
// Collects the UI's triangles for one frame and hands them to Draw2D in as few calls as the texture
// and clip changes allow.
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/ui/UIRect.h"

namespace engine {

class UIDrawList {
public:
    explicit UIDrawList(Draw2D& draw) : draw_(draw) {}
    ~UIDrawList() { Flush(); }
    UIDrawList(const UIDrawList&) = delete;
    UIDrawList& operator=(const UIDrawList&) = delete;

    /// Two triangles covering `rect` with the picture part `uv` (u0, v0, u1, v1).
    void Quad(const UIRect& rect, const glm::vec4& uv, const glm::vec4& color, TextureId texture);
    void Triangles(std::span<const Vertex2D> vertices, TextureId texture);
    void PushClip(const UIRect& rect);
    void PopClip();
    void Flush();

private:
    void Use(TextureId texture);

    Draw2D& draw_;
    std::vector<Vertex2D> pending_;
    TextureId texture_;
};

}  // namespace engine
