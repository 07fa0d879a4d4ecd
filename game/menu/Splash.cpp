/*
 * Start hands the scene load to LoadingScreen as a callback holding its own copy of the scene
 * name.
 */
#include "game/menu/Splash.h"

#include "engine/core/Engine.h"
#include "game/menu/LoadingScreen.h"

void Splash::Start() {
    LoadingScreen::ShowOrRun([scene = SceneName] { engine::SceneManager::LoadScene(scene); });
}
