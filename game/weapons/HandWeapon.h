#pragma once
// What the knife and the detonator share: a model the player carries without a magazine, moved
// between its held, running and lowered poses, the cameras zoomed back to their normal view, the
// grenade arm brought up for a throw, and the references every held weapon resolves on waking.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

class playercontroller;
class raycastfire;
class weaponselector;

class HandWeapon : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    glm::vec3 normalposition{0}, retractPos{0}, runposition{0};  ///< held, lowered, running
    float speed = 2;                                             ///< pose speed
    float runXrotation = 20, runYrotation = 0;                   ///< run tilt, degrees
    float normalFOV = 65, weaponnormalFOV = 32;                  ///< zoom targets
    engine::Ref<engine::GameObject> grenadethrower;              ///< the throwing arm
    engine::Ref<engine::GameObject> player;                      ///< carrier of controller and selector
    engine::Ref<engine::Camera> weaponcamera;
    engine::Ref<engine::AudioSource> myAudioSource;  ///< ready and empty sounds

    // Run-time state.
    bool retract = false;   ///< lowered during a throw
    bool runShown = false;  ///< the run pose was shown
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;

    void Awake() override;

protected:
    /// The mission is paused: a held weapon does nothing.
    static bool Paused();
    /// Both cameras back towards the normal fields of view.
    void ZoomToNormal(float dt);
    bool PlayerRunning() const;
    /// Lowered, running (tilted) or held: the model's place and turn this frame.
    void MovePose(float step);
    /// While running: true when a run clip shows the run instead of the run pose and tilt.
    virtual bool RunByClip() { return false; }
    /// The player stopped running (or is standing).
    virtual void StopRunning() {}
    /// Move the model towards `target` by at most `maxDelta` metres.
    void MoveModel(const glm::vec3& target, float maxDelta);
    /// The grenade control's spacing and stock allow a throw now; the spacing restarts.
    bool TakeThrowTurn();
    /// Lower the weapon, bring the arm up and throw; the arm goes away after `holdSeconds`.
    void ThrowWithArm(float holdSeconds);
    /// Play `clip` on `source` at `pitch` while the sound manager lets effects sound.
    static bool PlaySound(engine::AudioSource* source, const Clip& clip, float pitch = 1);
    /// The tilt the model turns to this frame (the run tilt while running).
    glm::vec3 tilt_{0};

private:
    engine::Routine PutArmAway(float holdSeconds);
};
