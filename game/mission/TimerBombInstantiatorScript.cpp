/*
 * Keeps a chain of delayed calls going: Start queues the first Explode, and each Explode queues
 * the next with a new random delay.
 */
#include "game/mission/TimerBombInstantiatorScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kShortestWait = 5, kLongestWait = 10;
}

void TimerBombInstantiatorScript::Start() {
    ScheduleNext();
}

void TimerBombInstantiatorScript::ScheduleNext() {
    Invoke("Explode", engine::Random::Range(kShortestWait, kLongestWait));
}

void TimerBombInstantiatorScript::Explode() {
    if (explosion && !explosionPoints.empty()) {
        const auto& point = explosionPoints[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(explosionPoints.size())))];
        if (point)
            engine::Instantiate(explosion, point->transform().position(), point->transform().rotation());
    }
    // Outside the check above, so a missing prefab, point or list skips one explosion without
    // ending the chain.
    ScheduleNext();
}
