/*
 * Gathers pointer events in pointers_ and publishes a copy once per frame, so readers see the same
 * picture until the next BeginFrame.
 */
#include "engine/input/PointerTracker.h"

#include <algorithm>

namespace engine {

// The reference holds only until another pointer is added, which may move the vector's storage.
PointerState& PointerTracker::Get(std::int64_t id, glm::vec2 position) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    return pointers_.emplace_back(PointerState{.id = id, .position = position});
}

void PointerTracker::Down(std::int64_t id, glm::vec2 position) {
    PointerState& p = Get(id, position);
    // The id exists by now, so this adds nothing and p stays valid; a new pointer starts with zero
    // delta.
    Move(id, position);
    p.down = true;
    p.pressed = true;
}

void PointerTracker::Move(std::int64_t id, glm::vec2 position) {
    PointerState& p = Get(id, position);
    // Moves within a frame add up: x going 10, 14, 20 leaves a delta of 10.
    p.delta += position - p.position;
    p.position = position;
}

void PointerTracker::Up(std::int64_t id, glm::vec2 position) {
    PointerState& p = Get(id, position);
    Move(id, position);
    // A pointer that is already up, for instance after CancelAll, gets no second release edge.
    if (!p.down) return;
    p.down = false;
    p.released = true;
}

void PointerTracker::CancelAll() {
    for (auto& p : pointers_)
        if (p.down) Up(p.id, p.position);
}

void PointerTracker::BeginFrame() {
    // Copied before the erase, so a lifted touch is still published once with its release edge.
    published_ = pointers_;
    std::erase_if(pointers_, [](const PointerState& p) { return p.id != kMouseId && !p.down; });
    for (auto& p : pointers_) {
        p.delta = {0, 0};
        p.pressed = false;
        p.released = false;
    }
}

const PointerState* PointerTracker::Find(std::int64_t id) const {
    for (const auto& p : published_)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace engine
