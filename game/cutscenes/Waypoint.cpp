/*
 * Switches off the mesh renderer on its own object, if present.
 */
#include "game/cutscenes/Waypoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void Waypoint::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}
