#include "game/menu/Splash.h"

#include "engine/core/Engine.h"

void Splash::Start() { engine::SceneManager::LoadScene(SceneName); }
