/*
 * Gives each voice only the clip's length, so a silent voice does not itself keep the clip alive.
 */
#include "engine/audio/NullAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullVoice.h"

namespace engine {

std::unique_ptr<AudioVoice> NullAudio::NewVoice(std::shared_ptr<const AudioClip> clip,
                                                const VoiceSettings& settings) {
    return std::make_unique<NullVoice>(clip->length(), settings);
}

}  // namespace engine
