#pragma once
// Stacks the active children of an element in a column (vertical) or a row (horizontal), in sibling
// order, with padding and spacing. Children keep their own size along the stacking direction and
// are stretched across it. With fitContent the element grows to hold them all: the content of a
// scroll view that grows as entries are added.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class LayoutGroup final : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    float spacing = 0;
    glm::vec4 padding{0};  ///< left, top, right, bottom in canvas units
    bool fitContent = true;

    /// Place the children (and size this element); the UI kit calls it before laying the element out.
    void Arrange();
};

}  // namespace engine
