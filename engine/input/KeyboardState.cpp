/*
 * Gathers key edges in pending sets and publishes them at BeginFrame, while held_ changes at once.
 */
#include "engine/input/KeyboardState.h"

#include <utility>

namespace engine {

void KeyboardState::OnKey(Key key, bool down) {
    const int i = static_cast<int>(key);
    if (key == Key::None || held_.test(i) == down) return;  // key repeat
    held_.set(i, down);
    (down ? pendingPressed_ : pendingReleased_).set(i);
}

void KeyboardState::BeginFrame() {
    pressed_ = std::exchange(pendingPressed_, {});
    released_ = std::exchange(pendingReleased_, {});
}

void KeyboardState::ReleaseAll() {
    // Must come before the reset, since held_ tells which keys get a release edge.
    pendingReleased_ |= held_;
    held_.reset();
}

}  // namespace engine
