#pragma once
// A picture the UI draws: a renderer texture, the part of it to use and, for 9-slice panels, the
// borders (in pixels of the picture) that keep their size while the middle stretches.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Draw2D.h"

namespace engine {

struct Sprite {
    TextureId texture;
    glm::vec2 size{0};         ///< pixels of the picture
    glm::vec4 uv{0, 0, 1, 1};  ///< u0, v0, u1, v1 (v0 at the top row)
    glm::vec4 border{0};       ///< left, top, right, bottom in picture pixels

    explicit operator bool() const { return static_cast<bool>(texture); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
