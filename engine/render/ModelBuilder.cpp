/*
 * Creates child objects that each carry a MeshRenderer for one primitive shape and hangs them
 * under a root. Part forwards to AddPart and returns the builder for chaining; AddPart places the
 * child it gets from the static CreatePrimitive, which also works without a builder or a parent.
 * The builder holds only a reference to the root, so the root must outlive it.
 */
#include "engine/render/ModelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
const char* NameOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return "Box";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "Primitive";
}
}  // namespace

ModelBuilder& ModelBuilder::Part(PrimitiveType type, const glm::vec3& position, const glm::vec3& scale,
                                 const Material& material, const glm::vec3& eulerDegrees) {
    AddPart(type, position, scale, material, eulerDegrees);
    return *this;
}

GameObject& ModelBuilder::AddPart(PrimitiveType type, const glm::vec3& position, const glm::vec3& scale,
                                  const Material& material, const glm::vec3& eulerDegrees) {
    GameObject& part = CreatePrimitive(type, material, {}, &root_);
    // CreatePrimitive sets no layer, so without this the part could miss cameras whose culling
    // mask selects the root's layer.
    part.SetLayer(root_.layer());
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    part.transform().SetLocalEulerAngles(eulerDegrees);
    return part;
}

GameObject& ModelBuilder::CreatePrimitive(PrimitiveType type, const Material& material, std::string name,
                                          GameObject* parent) {
    // AddPart passes an empty name, so a Box part is called "Box".
    GameObject& object = GameObject::Create(name.empty() ? NameOf(type) : std::move(name),
                                            parent ? &parent->transform() : nullptr);
    object.AddComponent<MeshRenderer>(type, material);
    return object;
}

}  // namespace engine
