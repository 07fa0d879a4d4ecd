/*
 * Applies one fixed turn per update while the flag is set.
 */
#include "game/cutscenes/TrafficVehicleRotatorScript.h"

#include "engine/core/Transform.h"

void TrafficVehicleRotatorScript::Update() {
    if (isRotate) transform().Rotate(rotations);
}
