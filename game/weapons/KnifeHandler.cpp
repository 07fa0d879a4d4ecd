/*
 * Switches the crosshair, the gun-only objects and the knife model together as the component is
 * enabled or disabled, skipping unset references.
 */
#include "game/weapons/KnifeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void KnifeHandler::OnEnable() {
    Show(true);
}

void KnifeHandler::OnDisable() {
    Show(false);
}

void KnifeHandler::Show(bool knifeOut) {
    if (crossHairCG) crossHairCG->alpha = knifeOut ? 0 : 1;
    for (const auto& object : objToDisable)
        if (object) object->SetActive(!knifeOut);
    if (knifObj) knifObj->SetActive(knifeOut);
}
