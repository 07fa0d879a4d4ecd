#pragma once
// The start-up and menu scenes.
namespace engine {
class Scene;
}

namespace content {

/// The survivors every front-end scene carries: the data holder, the first-run initialiser and the
/// sound manager.
void AddPersistence();
void BuildSplash(engine::Scene& scene);
void BuildMainMenu(engine::Scene& scene);

}  // namespace content
