#pragma once
// Level shapes for tests that build geometry without a level file.
#include "engine/level/LevelData.h"

namespace engine::test {

inline StaticShape Shape(ShapeKind kind, glm::vec3 position, glm::vec3 size, glm::vec3 eulerAngles = {}) {
    StaticShape shape;
    shape.kind = kind;
    shape.position = position;
    shape.size = size;
    shape.eulerAngles = eulerAngles;
    return shape;
}

inline StaticShape Box(glm::vec3 position, glm::vec3 size) {
    return Shape(ShapeKind::Box, position, size);
}

}  // namespace engine::test
