/*
 * Stores two corners and derives size, centre, hit tests and clip intersections from them.
 */
#pragma once
// An axis-aligned rectangle in screen pixels (origin top-left, y down).
#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct UIRect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges are inclusive, so two touching rectangles both contain a point on their shared edge.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UIRect Intersect(const UIRect& o) const {
        UIRect r{glm::max(min, o.min), glm::min(max, o.max)};
        // Without overlap max would fall below min: 0 to 10 with 20 to 30 gives 20 to 10,
        // collapsed here to zero width at 20.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool operator==(const UIRect&) const = default;
};

}  // namespace engine
