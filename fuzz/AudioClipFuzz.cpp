// Feeds arbitrary bytes to the WAV reader: a file it refuses must fail with its error, never with a
// crash or an unbounded allocation. (Ogg files are decoded only from the game's own assets.)
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const engine::AudioClip clip =
            engine::AudioClip::FromWav("fuzz", std::span<const std::uint8_t>(data, size));
        (void)clip.length();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
