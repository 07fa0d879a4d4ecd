#pragma once
// The double-barrelled shotgun: two rounds, the left barrel first and the right for the last one.
#include "game/weapons/ClipShooter.h"

class Thumper : public ClipShooter {
public:
    engine::Ref<engine::GameObject> muzzleRight, muzzleLeft;

    Thumper();

protected:
    void Shoot() override;
    void ReportFiring(bool shot) override;
};
