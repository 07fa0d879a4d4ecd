#pragma once
// A marker the designers see and the player does not: its renderer hides when the level starts.
#include "engine/core/Component.h"

class Waypoint : public engine::Component {
public:
    void Start() override;
};
