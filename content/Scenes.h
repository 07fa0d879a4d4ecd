#pragma once
// Every scene the game loads by name, registered with the engine.
#include <string>

namespace engine {
class SceneRegistry;
}

namespace content {

void RegisterScenes(engine::SceneRegistry& scenes);
/// The outcome part of the headless summary line ("result=running" until something ends).
std::string OutcomeSummary();

}  // namespace content
