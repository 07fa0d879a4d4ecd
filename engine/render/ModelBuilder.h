#pragma once
// Builds a low-poly model out of primitive children of one root object:
//   ModelBuilder(root).Part(PrimitiveType::Box, {0, 1, 0}, {0.5f, 0.7f, 0.3f}, shirt)
//                     .Part(PrimitiveType::Sphere, {0, 1.6f, 0}, glm::vec3(0.3f), skin);
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Primitives.h"

namespace engine {

class GameObject;

class ModelBuilder {
public:
    explicit ModelBuilder(GameObject& root) : root_(root) {}

    /// Add a child named after its primitive, placed, scaled and turned (Euler degrees) in the root's space.
    ModelBuilder& Part(PrimitiveType type, const glm::vec3& position, const glm::vec3& scale,
                       const Material& material, const glm::vec3& eulerDegrees = glm::vec3(0));
    /// The same, returning the new child (to hang further parts or behaviour on it).
    GameObject& AddPart(PrimitiveType type, const glm::vec3& position, const glm::vec3& scale,
                        const Material& material, const glm::vec3& eulerDegrees = glm::vec3(0));

    /// A lone primitive object with a mesh renderer.
    static GameObject& CreatePrimitive(PrimitiveType type, const Material& material, std::string name = {},
                                       GameObject* parent = nullptr);

private:
    GameObject& root_;
};

}  // namespace engine
