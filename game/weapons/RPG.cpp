#include "game/weapons/RPG.h"

#include "engine/core/GameObject.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/rocket.h"

void RPG::Discharge(const engine::Ref<engine::GameObject>&) {
    if (rocket) rocket->SetActive(false);
    if (!projectile || !projectilePos) return;
    const engine::Transform& from = projectilePos->transform();
    engine::GameObject* flying = engine::Instantiate(projectile, from.position(), from.rotation());
    if (auto* round = flying ? flying->GetComponent<::rocket>() : nullptr; round && weaponfirer)
        round->shooterID = weaponfirer->playerID;
}

void RPG::ReportFiring(bool shot) {
    SetHeadFiring(shot);
}

void RPG::PlayReady() {
    ClipShooter::PlayReady();
    if (rocket) rocket->SetActive(true);
}

float RPG::ReloadLength() const {
    return reloadAnim ? reloadAnim->length() : ReloadTime;
}

void RPG::OnMagazineExchanged() {
    if (rocket) rocket->SetActive(true);
}
