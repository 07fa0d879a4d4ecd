#pragma once
// What a UI element is told about a pointer (mouse or one finger), in screen pixels.
#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
    std::int64_t pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};   ///< movement this frame
    glm::vec2 scroll{0};  ///< wheel movement (scroll events)
};

}  // namespace engine
