#pragma once
// The remote-bomb detonator (weapon ID 31): a prop the story's bomb sequence puts into the
// player's hands. It carries the bomb in the other hand, lets the player throw grenades and use
// the health kit, and sets nothing off itself: the story sets the bomb off. Emptied, its trigger
// only clicks.
#include <string>

#include "game/weapons/HandWeapon.h"

namespace engine {
class Animation;
}

class remoter : public HandWeapon {
public:
    engine::Ref<engine::GameObject> handbomb;  ///< the bomb in the hand
    std::string readyAnim, hideAnim;
    Clip readySound, emptySound;
    int ammo = 200;
    int currentammo = 20;
    engine::Ref<engine::GameObject> meleeweapon;  ///< the health-kit arm
    engine::Ref<engine::Animation> anim;          ///< the detonator's clips

    // Run-time state.
    bool sideAction = false;    ///< a throw or the health kit is under way
    bool ammoRecorded = false;  ///< the selector's ammunition mirror has the detonator's

    remoter() { speed = 1; }

    void doRetract();
    void doNormal();

    void Start() override;
    void OnDisable() override;
    void Update() override;

    VASK_MESSAGES(engine::Component, engine::Msg("doRetract", &remoter::doRetract),
                  engine::Msg("doNormal", &remoter::doNormal))

private:
    void Ready();
    bool Animating() const;
    void SideControls();
    void UseHealthKit();
    float ArmClipLength(const engine::GameObject* arm) const;
    engine::Routine EndSideAction(float seconds, engine::Ref<engine::GameObject> arm);
    void ClickWhenEmpty();
};
