/*
 * Finds the current engine's navigation kit and swaps its mesh, counting each swap.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Engine.h"

namespace engine {

Navigation& Navigation::Current() {
    return *Engine::Current().GetKit<Navigation>();
}

void Navigation::SetNavMesh(std::unique_ptr<NavMesh> mesh) {
    mesh_ = std::move(mesh);
    ++generation_;
}

}  // namespace engine
