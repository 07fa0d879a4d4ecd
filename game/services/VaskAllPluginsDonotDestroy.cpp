/*
 * Marks its own game object at start to survive scene changes.
 */
#include "game/services/VaskAllPluginsDonotDestroy.h"

#include "engine/core/SceneManager.h"

void VaskAllPluginsDonotDestroy::Start() {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}
