#pragma once
// The rocket launcher: a shot launches a rocket instead of a ray. The loaded rocket model hides on
// launch and shows again when the launcher is ready or the magazine is refilled, at a fifth of the
// reload clip. The rocket leaves the launcher's muzzle towards the crosshair.
#include <glm/vec3.hpp>

#include "engine/core/Prefab.h"
#include "game/weapons/ClipShooter.h"

class RPG : public ClipShooter {
public:
    engine::Ref<engine::GameObject> rocket;         ///< the loaded rocket model
    engine::Prefab projectile;                      ///< the flying rocket
    engine::Ref<engine::GameObject> projectilePos;  ///< where it is launched from

protected:
    void Discharge(const engine::Ref<engine::GameObject>& muzzlePoint) override;
    void ReportFiring(bool shot) override;
    void PlayReady() override;
    float ReloadLength() const override;
    float ExchangeShare() const override { return 0.2f; }
    void OnMagazineExchanged() override;

private:
    /// What the crosshair is on: the first thing along the sight's ray, or the end of its range.
    static glm::vec3 CrosshairPoint(const raycastfire& sight);
};
