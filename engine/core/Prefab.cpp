/*
 * Makes template copies: every Instantiate overload ends in Build, which creates the root, runs
 * the builder, replays the edits and then applies the pose.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject* Prefab::Build(Transform* parent, const Pose* pose) const {
    if (!builder_) {
        Log::Error("Instantiate of an empty template");
        return nullptr;
    }
    World& world = World::Current();
    // Brackets the whole build, so the copy wakes only after builder, edits and pose are done.
    world.BeginConstruction();
    GameObject& root = GameObject::Create(name_ + "(Clone)", parent);
    builder_(root);
    for (const auto& edit : edits_) edit(root);
    // Applied last, so it overrides any root placement by the builder or an edit.
    if (pose) root.transform().SetPositionAndRotation(pose->position, pose->rotation);
    world.EndConstruction();
    return &root;
}

GameObject* Instantiate(const Prefab& prefab) { return prefab.Build(nullptr); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return prefab.Build(parent); }

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    const Pose pose{position, rotation};
    return prefab.Build(parent, &pose);
}

}  // namespace engine
