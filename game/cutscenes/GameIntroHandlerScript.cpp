/*
 * Silences the sound manager for the intro, answers the animation's events and at the end loads
 * the scene of the selected episode. OnEnable keeps a reference to the manager's object as it
 * turns it off, and TriggerGamePlayScene needs that reference, its own or the one held by GI, to
 * turn it on again.
 */
#include "game/cutscenes/GameIntroHandlerScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

void GameIntroHandlerScript::OnEnable() {
    // The intro has its own sound: no menu music and no sound manager while it plays.
    if (!SoundManagerScript::Instance) return;
    SoundHandler = &SoundManagerScript::Instance->gameObject();
    SoundHandler->SetActive(false);
}

void GameIntroHandlerScript::TriggerCamAnimation(std::string actionString) {
    if (camAnimator) camAnimator->SetTrigger(actionString);
}

void GameIntroHandlerScript::DoDisableAudioSource() {
    if (toDisableaudioSource) toDisableaudioSource->SetMute(true);
    // Switched on, the other ambience starts playing, as a source set to play when it wakes does.
    if (!toEnableaudioSource) return;
    toEnableaudioSource->SetEnabled(true);
    toEnableaudioSource->Play();
}

void GameIntroHandlerScript::TriggerJumpSFX() {
    if (auto* source = GetComponent<engine::AudioSource>(); source && jumpSFX) source->PlayOneShot(jumpSFX);
}

// Gives an empty string when there is no holder or the episode is out of range: with three scene
// names, 0 to 2 give a name while -1 and 3 give none.
std::string GameIntroHandlerScript::EpisodeScene() {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (!holder) return {};
    const int episode = holder->selectedEpisode;
    if (episode < 0 || episode >= static_cast<int>(holder->episodeSceneName.size())) return {};
    return holder->episodeSceneName[static_cast<std::size_t>(episode)];
}

void GameIntroHandlerScript::TriggerGamePlayScene() {
    if (!isSwitchScene) return;
    // Either component may hold the reference, so both are tried. The sound returns before the
    // scene is looked up, so it is back on even when there is no scene to load.
    if (GI && GI->SoundHandler) GI->SoundHandler->SetActive(true);
    if (SoundHandler) SoundHandler->SetActive(true);
    const std::string scene = EpisodeScene();
    if (scene.empty()) {
        engine::Log::Error("episode intro: no episode scene to go on to");
        return;
    }
    engine::SceneManager::LoadScene(scene);
}
