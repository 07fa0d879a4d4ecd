#pragma once
// Private to the audio kit: an Ogg Vorbis decoder over a file image held in memory, read piece by
// piece. Long clips (music) stay compressed and are decoded this way while they play.
#include <cstdint>
#include <span>
#include <vector>

struct stb_vorbis;

namespace engine {

class VorbisStream {
public:
    /// Open the image (which must outlive the stream); throws std::runtime_error when it is not
    /// Ogg Vorbis of 1 or 2 channels at 1 to 192 kHz.
    explicit VorbisStream(std::span<const std::uint8_t> bytes);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// Sample frames of the whole stream.
    std::size_t frames() const;
    /// Decode the next frames into `out` (interleaved, a whole number of frames); returns the
    /// frames written, fewer than asked only at the end of the stream.
    std::size_t Read(std::span<std::int16_t> out);
    /// Go on reading from sample frame `frame`.
    void Seek(std::size_t frame);

private:
    std::vector<char> arena_;  ///< every allocation of the decoder
    stb_vorbis* decoder_ = nullptr;
    int channels_ = 0;
    int frequency_ = 0;
};

}  // namespace engine
