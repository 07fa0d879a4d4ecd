#pragma once
// The objective zone of the defuse, rescue and capture missions: the player has to stand in it for
// `CaptureTime` seconds without leaving, before `FlagStayTime` seconds have run out. Leaving starts
// the hold over. Running out loses the mission (a defuse bomb blows); the zone then ends and no
// longer reacts. In a rescue with a hostage, the hold frees the hostage, who is then brought out.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/StoryModeType.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class Text;
}  // namespace engine

namespace storyModeAlt {

class HostageScript;

class mode_CaptureFlag : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    float FlagStayTime = 300;    ///< time limit of the objective, seconds
    float CaptureTime = 2;       ///< seconds the player must stay in the zone
    bool fail_Compelet = false;  ///< the objective has ended, won or lost
    Clip diffusing, bombwirecut, bombexplosion, bombdiffused, flagcapture, arecleared;
    engine::Ref<engine::Text> bombTimerTM;  ///< the defuse bomb's clock, "mm:ss"
    engine::Ref<HostageScript> hostage;     ///< freed by a rescue hold; null: the hold wins

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    float staytime() const { return staytime_; }
    float capturetime() const { return capturetime_; }
    bool running() const { return started_ && !fail_Compelet && staytime_ > 0; }
    bool won() const { return won_; }
    bool playerInside() const { return inside_; }

private:
    StoryModeType Mode() const;
    void RunClock(float dt);
    void RunOut();
    void Hold(float dt);
    void Win();
    void PlayerEntered();
    void PlayerLeft();
    void StartHoldBar(int task) const;
    engine::AudioSource& MakeSource(const char* name);

    float staytime_ = 0;
    float capturetime_ = 0;
    bool started_ = false;
    bool inside_ = false;
    bool won_ = false;
    engine::Ref<engine::GameObject> player_;
    engine::Ref<engine::AudioSource> onecall, wirecutsound, toastsound;
};

}  // namespace storyModeAlt
