#pragma once
// Objects whose components are set up before they wake, as a scene builder sets its fields.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vask::test {

/// Make an object whose components are set up before they wake.
template <class Setup>
engine::GameObject& Staged(const std::string& name, Setup setup, engine::Transform* parent = nullptr) {
    engine::World::Current().BeginConstruction();
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    setup(object);
    engine::World::Current().EndConstruction();
    return object;
}

}  // namespace vask::test
