/*
 * Keeps one marker alive across scene loads while the stored flag is not 1, and clears the shared
 * pointer when that marker is destroyed.
 */
#include "game/menu/MMTutorial.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"

MMTutorial* MMTutorial::Instance = nullptr;

void MMTutorial::Awake() {
    if (engine::PlayerPrefs::GetInt(keys::MMTutorial) == 1) return;
    if (Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void MMTutorial::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
