#pragma once
// The silent back-end: no device, but every voice advances with the frame's unscaled time, so
// isPlaying, play positions and clip ends behave as they would with sound.
#include "engine/audio/Audio.h"

namespace engine {

class NullAudio : public Audio {
public:
    std::string_view backendName() const override { return "null"; }

protected:
    std::unique_ptr<AudioVoice> NewVoice(std::shared_ptr<const AudioClip> clip,
                                         const VoiceSettings& settings) override;
    void ApplyListener(const ListenerPose&, float) override {}
};

}  // namespace engine
