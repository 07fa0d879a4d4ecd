#pragma once
// The double-barrelled shotgun: two rounds, right barrel for the last one, left for the first.
#include "game/weapons/ClipShooter.h"

class Thumper : public ClipShooter {
public:
    engine::Ref<engine::GameObject> muzzleRight, muzzleLeft;

    Thumper();

protected:
    void Discharge() override;
    bool DrivesHeadFiring() const override { return true; }
};
