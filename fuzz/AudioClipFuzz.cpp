// Feeds arbitrary bytes to the WAV and Ogg decoders: a file they refuse must fail with their error,
// never with a crash or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (auto decode : {&engine::AudioClip::FromWav, &engine::AudioClip::FromOgg}) {
        try {
            const engine::AudioClip clip = decode("fuzz", bytes);
            (void)clip.length();
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
