#pragma once
// The ears of the scene, usually on the main camera: positional sources are heard from its
// position and orientation. The last enabled listener is the one heard through. The static calls
// act on the whole mix of the current engine.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    /// Hold every sound (a paused game); sounds started meanwhile wait too.
    static void SetPause(bool paused);
    static bool pause();
    /// Master volume of the mix, 0..1.
    static void SetVolume(float volume);
    static float volume();
    /// Headphones: positional sounds through HRTF where the device has it (else plain stereo
    /// panning); headphones() says whether HRTF is on.
    static void SetHeadphones(bool on);
    static bool headphones();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
