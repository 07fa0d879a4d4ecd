/*
 * Decodes an Ogg Vorbis image to interleaved 16-bit samples on demand. The constructor opens the
 * decoder inside arena_ and then checks its format. Read and Seek share the decoder's one
 * position, so a Read goes on where the last Read or Seek left it. The arena must not be resized
 * while the decoder lives, since the decoder's state lies in it.
 */
#include "engine/audio/VorbisStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <stdexcept>

namespace engine {
namespace {

/// Open a stream whose every allocation comes from `arena`: the decoder's error paths then cannot
/// leak, and a stream that needs more than the largest arena is refused.
stb_vorbis* OpenInArena(std::span<const std::uint8_t> bytes, std::vector<char>& arena) {
    for (std::size_t size = 256 * 1024; size <= 8 * 1024 * 1024; size *= 2) {
        arena.assign(size, 0);
        stb_vorbis_alloc alloc{arena.data(), static_cast<int>(size)};
        int error = 0;
        stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc);
        // Only a lack of room leads to another try with twice the arena, from 256 KiB up to 8 MiB;
        // other errors end the search at once.
        if (v || error != VORBIS_outofmem) return v;
    }
    return nullptr;
}

}  // namespace

VorbisStream::VorbisStream(std::span<const std::uint8_t> bytes) {
    decoder_ = OpenInArena(bytes, arena_);
    if (!decoder_) throw std::runtime_error("not an Ogg Vorbis stream");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    channels_ = info.channels;
    frequency_ = static_cast<int>(info.sample_rate);
    if ((channels_ != 1 && channels_ != 2) || frequency_ < 1000 || frequency_ > 192000) {
        // Closed by hand, because the destructor does not run when the constructor throws.
        stb_vorbis_close(decoder_);
        throw std::runtime_error("needs 1 or 2 channels at 1 to 192 kHz");
    }
}

VorbisStream::~VorbisStream() {
    stb_vorbis_close(decoder_);
}

std::size_t VorbisStream::frames() const {
    return stb_vorbis_stream_length_in_samples(decoder_);
}

std::size_t VorbisStream::Read(std::span<std::int16_t> out) {
    const auto wanted = out.size() / static_cast<std::size_t>(channels_);
    std::size_t done = 0;
    while (done < wanted) {
        // The decoder takes the room left in single samples but returns frames: 4096 stereo
        // samples make 2048 frames.
        const int got =
            stb_vorbis_get_samples_short_interleaved(decoder_, channels_, out.data() + done * channels_,
                                                     static_cast<int>((wanted - done) * channels_));
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void VorbisStream::Seek(std::size_t frame) {
    if (frame == 0) {
        stb_vorbis_seek_start(decoder_);
    } else {
        stb_vorbis_seek(decoder_, static_cast<unsigned>(frame));
    }
}

}  // namespace engine
