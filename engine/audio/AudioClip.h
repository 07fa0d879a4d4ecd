#pragma once
// A sound in memory: interleaved signed 16-bit samples with a channel count and a sample rate.
// Long Ogg Vorbis files (music) stay on disk and are decoded while they play, so only the track
// that plays is in memory: such a streamed clip has a length and a file but no samples. Clips are shared
// values: sources and playing voices keep the clip they play alive.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class VorbisStream;

class AudioClip {
public:
    /// Interleaved samples of `channels` (1 or 2) channels at `frequency` Hz.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

    /// Ogg Vorbis files longer than this many seconds are streamed rather than decoded at load.
    static constexpr float kStreamAbove = 30;

    /// Load a .wav (PCM 8 or 16 bit, mono or stereo) or .ogg file; null and one error line on failure.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    /// Decode a WAV file image; throws std::runtime_error naming what is wrong.
    static AudioClip FromWav(std::string name, std::span<const std::uint8_t> bytes);
    /// Decode an Ogg Vorbis file image; throws std::runtime_error when it is not one.
    static AudioClip FromOgg(std::string name, std::span<const std::uint8_t> bytes);
    /// An Ogg Vorbis file to be read and decoded as it plays; throws like FromOgg when it cannot
    /// be read or is not one.
    static AudioClip StreamedOgg(std::string name, std::string path);
    /// A clip from interleaved samples in -1..1 (values outside are clipped).
    static std::shared_ptr<const AudioClip> FromFloats(std::string name, std::span<const float> samples,
                                                       int channels, int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// Sample frames per channel.
    std::size_t frames() const {
        return streamed() ? streamFrames_ : samples_.size() / static_cast<std::size_t>(channels_);
    }
    /// Duration in seconds at pitch 1.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }
    /// The decoded samples; empty for a streamed clip.
    std::span<const std::int16_t> samples() const { return samples_; }
    /// Decoded while it plays, from the file.
    bool streamed() const { return !streamPath_.empty(); }
    /// The streamed file's image; empty, with one error line, when it can no longer be read.
    std::vector<std::uint8_t> ReadEncoded() const;

private:
    static std::shared_ptr<const AudioClip> LoadOgg(std::string name, const std::string& path,
                                                    std::span<const std::uint8_t> bytes);
    static AudioClip Streamed(std::string name, std::string path, const VorbisStream& stream);

    std::string streamPath_;
    std::size_t streamFrames_ = 0;
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int frequency_;
};

}  // namespace engine
