/*
 * Keeps axes and buttons set by code and adds them to each frame until they are changed.
 */
#include "engine/input/VirtualInputSource.h"

namespace engine {

void VirtualInputSource::SetButton(VirtualButton button, bool held) {
    const int i = static_cast<int>(button);
    // Remembers that the press is new this frame, so a release before the next Contribute becomes
    // a tap; releasing a button held since an earlier frame doesn't.
    if (!held_.test(i) && held) pressedSinceFrame_.set(i);
    if (held_.test(i) && !held && pressedSinceFrame_.test(i)) tapped_.set(i);
    held_.set(i, held);
}

void VirtualInputSource::Tap(VirtualButton button) {
    SetButton(button, true);
    SetButton(button, false);
}

void VirtualInputSource::Clear() {
    axes_ = {};
    held_.reset();
    // Taps not yet delivered are dropped as well.
    tapped_.reset();
    pressedSinceFrame_.reset();
}

void VirtualInputSource::Contribute(InputContribution& frame) {
    for (int i = 0; i < kAxisCount; ++i) frame.axes[i] += axes_[i];
    frame.held |= held_;
    frame.tapped |= tapped_;
    // Held buttons and axes persist, but a tap is delivered once.
    tapped_.reset();
    pressedSinceFrame_.reset();
}

}  // namespace engine
