#pragma once
// The episode intro that plays before an episode scene: the menu's music and sound manager are off
// while it runs, its animation's events move the camera, swap the ambience, play the jump sound,
// and the instance marked to end it loads the episode scene.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

class GameIntroHandlerScript : public engine::Component {
public:
    engine::Ref<engine::Animator> camAnimator;
    bool isSwitchScene = false;  ///< this instance ends the intro
    engine::Ref<engine::AudioSource> toDisableaudioSource, toEnableaudioSource;
    std::shared_ptr<const engine::AudioClip> jumpSFX;
    engine::Ref<engine::GameObject> SoundHandler;  ///< the sound manager's object, off during the intro
    engine::Ref<GameIntroHandlerScript> GI;        ///< the intro component that switched it off

    void OnEnable() override;
    /// Animation event: fire this trigger on the camera's animator.
    void TriggerCamAnimation(std::string actionString);
    /// Animation event: leave the intro for the episode scene (on the instance that ends it).
    void TriggerGamePlayScene();
    /// Animation event: mute one ambience and switch the other on.
    void DoDisableAudioSource();
    /// Animation event: the jump sound, once.
    void TriggerJumpSFX();

    /// The scene the intro of the selected episode leads to.
    static std::string EpisodeScene();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("TriggerCamAnimation", &GameIntroHandlerScript::TriggerCamAnimation),
                  engine::Msg("TriggerGamePlayScene", &GameIntroHandlerScript::TriggerGamePlayScene),
                  engine::Msg("DoDisableAudioSource", &GameIntroHandlerScript::DoDisableAudioSource),
                  engine::Msg("TriggerJumpSFX", &GameIntroHandlerScript::TriggerJumpSFX))
};
