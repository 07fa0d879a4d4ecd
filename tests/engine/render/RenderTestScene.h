/*
 * Builds a placed camera and a placed, coloured box in one call each, so that a test can set up
 * its scene in a few lines.
 */
#pragma once
// Small scene pieces shared by the renderer tests.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelBuilder.h"

namespace engine::test {

inline Camera& MakeCamera(glm::vec3 position = {0, 0, 0}, float depth = 0) {
    GameObject& object = GameObject::Create("Camera");
    object.transform().SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.depth = depth;
    return camera;
}

// The material is filled in before CreatePrimitive receives it, while position and layer are set
// on the finished object.
inline GameObject& MakeBox(glm::vec3 position, glm::vec4 color, int layer = 0, bool lit = false) {
    Material material;
    material.color = color;
    material.lit = lit;
    GameObject& box = ModelBuilder::CreatePrimitive(PrimitiveType::Box, material);
    box.transform().SetPosition(position);
    box.SetLayer(layer);
    return box;
}

}  // namespace engine::test
