/*
 * Works the position out afresh from the clock instead of adding steps, so frame rate cannot make
 * the path drift.
 */
#include "game/cutscenes/ObjectMover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ObjectMover::Start() {
    start_ = transform().position();
}

void ObjectMover::Update() {
    const float phase = engine::Time::time() * speed;
    transform().SetPosition(start_ + mainDir * (std::sin(phase) * range) +
                            secondaryDir * (std::cos(phase) * range));
}
