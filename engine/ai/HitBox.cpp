/*
 * Ties a struck body part to its soldier's health record, so that the shooter and the headshot
 * flag can be written there.
 */
#include "engine/ai/HitBox.h"

#include "engine/ai/HealthScript.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"

namespace engine {

int HitLayerOfTeam(int team) {
    return team == kTeamB ? kEnemyHitLayer : kCompanionHitLayer;
}

HitBox& HitBox::Attach(GameObject& part, HealthScript& owner, bool head, int layer) {
    part.tag = head ? "Headshot" : "HitBox";
    part.SetLayer(layer);
    HitBox& box = part.AddComponent<HitBox>();
    // Assigned after AddComponent, so it replaces any owner Awake may have found among the
    // parents.
    box.owner = &owner;
    box.isHead = head;
    return box;
}

void HitBox::RecordHit(int shooterID) {
    HealthScript* record = owner.get();
    if (record == nullptr) return;
    record->gameObject().SendMessage("RecordhitByEnemyID", shooterID);
    record->lastHitWasHeadshot = isHead;
}

void HitBox::Awake() {
    if (!owner) owner = GetComponentInParent<HealthScript>();
}

}  // namespace engine
