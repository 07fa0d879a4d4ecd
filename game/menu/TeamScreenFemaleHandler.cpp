/*
 * Overwrites the figure's whole local rotation, so any other facing must be set after enabling.
 */
#include "game/menu/TeamScreenFemaleHandler.h"

#include "engine/core/GameObject.h"

void TeamScreenFemaleHandler::ShowcaseAngle() {
    transform().SetLocalEulerAngles({0, kShowcaseYaw, 0});
}
