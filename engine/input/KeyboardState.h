#pragma once
// Raw key and mouse-button state with the edges of the current frame. Events arrive between the input
// passes of two frames and are published together at the next one, so a key pressed and released in
// between is reported as pressed and released that frame (and not held).
#include <bitset>

#include "engine/input/InputTypes.h"

namespace engine {

class KeyboardState {
public:
    void OnKey(Key key, bool down);
    /// Publish the edges gathered since the last frame.
    void BeginFrame();
    /// Release every held key (focus lost: no key stays stuck).
    void ReleaseAll();

    bool held(Key k) const { return held_.test(static_cast<int>(k)); }
    bool pressed(Key k) const { return pressed_.test(static_cast<int>(k)); }
    bool released(Key k) const { return released_.test(static_cast<int>(k)); }

private:
    std::bitset<kKeyCount> held_, pressed_, released_;
    std::bitset<kKeyCount> pendingPressed_, pendingReleased_;
};

}  // namespace engine
