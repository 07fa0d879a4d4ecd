/*
 * Makes a clip-driven gun launch a rocket. Discharge hides the loaded model, spawns the projectile
 * at projectilePos, turns it towards the point CrosshairPoint finds and stamps it with the
 * shooter's id. PlayReady and OnMagazineExchanged show the loaded model again.
 */
#include "game/weapons/RPG.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/rocket.h"

void RPG::Discharge(const engine::Ref<engine::GameObject>&) {
    if (rocket) rocket->SetActive(false);
    if (!projectile || !projectilePos) return;
    const engine::Transform& from = projectilePos->transform();
    engine::GameObject* flying = engine::Instantiate(projectile, from.position(), from.rotation());
    if (!flying) return;
    // Without a weaponfirer the rocket keeps the launch point's rotation and is given no shooter
    // id.
    if (const raycastfire* sight = weaponfirer.get()) {
        // The launcher at the hip points across the view; the rocket flies where the crosshair is.
        flying->transform().LookAt(CrosshairPoint(*sight));
        // The leading :: selects the rocket class, since plain rocket here means the member
        // holding the loaded model.
        if (auto* round = flying->GetComponent<::rocket>()) round->shooterID = sight->playerID;
    }
}

glm::vec3 RPG::CrosshairPoint(const raycastfire& sight) {
    const engine::Transform& eye = sight.transform();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eye.position(), eye.forward(), sight.range, sight.mask, hit)) return hit.point;
    return eye.position() + eye.forward() * sight.range;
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
