#pragma once
// The throwing arm under the weapon root: whichever weapon is held brings it up for a throw. Its
// "Get" clip pulls the pin and draws back, then its events play "throwAnim" and release the
// grenade, which leaves forward with a quarter of the push upwards. The player takes no damage
// from the draw to the release. The stock it throws from is the weapon selector's own.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
}  // namespace engine

class weaponselector;

class throwgrenade : public engine::Component {
public:
    float throwforce = 200;                                 ///< forward push of the release
    engine::Prefab projectile;                              ///< the grenade
    std::shared_ptr<const engine::AudioClip> throwSound;    ///< as the draw starts: the pin comes out
    std::shared_ptr<const engine::AudioClip> releaseSound;  ///< the arm's whoosh as it lets go
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::GameObject> player;                ///< found by name "playerController" when empty
    engine::Ref<engine::GameObject> grenadeThrowPosition;  ///< where the grenade leaves the hand
    engine::Ref<engine::Animation> anim;                   ///< "Get" and "throwAnim"

    // Run-time state.
    engine::Ref<weaponselector> inventory;
    bool throwing = false;  ///< from the draw until the release

    /// Start a throw unless the arm is still moving or the stock is empty.
    void throwstuff();
    /// Event of "Get": the throw itself.
    void TriggerThrowAnimation();
    /// Event of "throwAnim": the grenade leaves the hand.
    void ThrowGrenade();

    /// An arm put away in the middle of a throw leaves the player vulnerable again.
    void OnDisable() override;

    VASK_MESSAGES(engine::Component, engine::Msg("throwstuff", &throwgrenade::throwstuff),
                  engine::Msg("TriggerThrowAnimation", &throwgrenade::TriggerThrowAnimation),
                  engine::Msg("ThrowGrenade", &throwgrenade::ThrowGrenade))

private:
    void FindPlayer();
    static void SetInvincible(bool on);
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    engine::Routine Push(engine::Ref<engine::GameObject> grenade);
};
