/*
 * Turns WAV and Ogg Vorbis images, or float samples, into clips of interleaved 16-bit samples.
 * Load picks the decoder by file ending and turns the exceptions thrown while reading and parsing
 * into a log line and a null clip, while FromWav, FromOgg and StreamedOgg let them through. An Ogg
 * file longer than kStreamAbove becomes a clip that holds its path, frame count and format but no
 * samples; ReadEncoded fetches its bytes again for playback.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/audio/VorbisStream.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

/// Little-endian reads over a byte image; every read is bounds-checked.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::span<const std::uint8_t> Take(std::size_t count) {
        // Compares with the bytes left rather than computing pos_ + count, which could wrap for a
        // huge count. pos_ never passes the size, so the subtraction cannot underflow.
        if (count > bytes_.size() - pos_) throw std::runtime_error("file is truncated");
        auto part = bytes_.subspan(pos_, count);
        pos_ += count;
        return part;
    }
    std::uint32_t U32() {
        auto b = Take(4);
        // The top byte is widened to unsigned before its shift, since as an int a value of 0x80 or
        // more would reach the sign bit. Bytes 78 56 34 12 give 0x12345678.
        return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
    std::uint16_t U16() {
        auto b = Take(2);
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
    // The view points into the byte image and is valid only as long as those bytes are.
    std::string_view Tag() {
        auto b = Take(4);
        return {reinterpret_cast<const char*>(b.data()), 4};
    }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

struct WavFormat {
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

WavFormat ReadFormat(std::span<const std::uint8_t> chunk) {
    ByteReader in(chunk);
    const std::uint16_t tag = in.U16();
    WavFormat format;
    format.channels = in.U16();
    format.frequency = static_cast<int>(in.U32());
    in.Take(6);  // byte rate and block align follow from the rest
    format.bits = in.U16();
    if (tag == kFormatExtensible) {
        in.Take(8);  // extension size, valid bits, channel mask
        // Here the tag only announces a longer chunk; the real format code is the first two bytes
        // of the sub-format identifier.
        if (in.U16() != kFormatPcm) throw std::runtime_error("only PCM samples are supported");
    } else if (tag != kFormatPcm) {
        throw std::runtime_error("only PCM samples are supported");
    }
    if (format.channels != 1 && format.channels != 2) throw std::runtime_error("needs 1 or 2 channels");
    if (format.bits != 8 && format.bits != 16) throw std::runtime_error("needs 8 or 16 bits per sample");
    if (format.frequency <= 0) throw std::runtime_error("bad sample rate");
    return format;
}

std::vector<std::int16_t> ReadSamples(std::span<const std::uint8_t> data, int bits) {
    std::vector<std::int16_t> samples;
    if (bits == 8) {  // unsigned, centred on 128
        samples.reserve(data.size());
        // Byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512, so the result always fits 16
        // bits.
        for (std::uint8_t b : data) samples.push_back(static_cast<std::int16_t>((b - 128) * 256));
        return samples;
    }
    // The division drops an odd trailing byte, which keeps the read of 2 * i + 1 inside the data.
    samples.resize(data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return samples;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the file");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Compares backwards from the end and lowers only the characters of `text`, so `suffix` must be
// given in lower case: "A.WAV" ends with ".wav".
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string StemOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    // Cuts at the last dot only, so "music/theme.v2.ogg" gives "theme.v2". Without a dot the
    // search returns npos and the whole name is kept.
    return stem.substr(0, stem.find_last_of('.'));
}

}  // namespace

/// Decoded now when short; long streams stay on disk and are decoded as they play.
std::shared_ptr<const AudioClip> AudioClip::LoadOgg(std::string name, const std::string& path,
                                                    std::span<const std::uint8_t> bytes) {
    const VorbisStream stream(bytes);
    const float seconds = static_cast<float>(stream.frames()) / static_cast<float>(stream.frequency());
    // A clip of exactly kStreamAbove seconds is still decoded whole.
    if (seconds > kStreamAbove) return std::make_shared<AudioClip>(Streamed(std::move(name), path, stream));
    return std::make_shared<AudioClip>(FromOgg(std::move(name), bytes));
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency) {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("an audio clip has 1 or 2 channels");
    if (frequency_ <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
    // Drops an incomplete last frame: 7 stereo samples become 6. This must follow the channel
    // check, because a count of 0 would make the remainder undefined.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    try {
        auto bytes = ReadFile(path);
        if (EndsWith(path, ".wav")) return std::make_shared<AudioClip>(FromWav(StemOf(path), bytes));
        if (EndsWith(path, ".ogg")) return LoadOgg(StemOf(path), path, bytes);
        throw std::runtime_error("unknown sound format (expected .wav or .ogg)");
    } catch (const std::exception& e) {
        Log::ErrorF("Audio clip ", path, ": ", e.what());
        return nullptr;
    }
}

AudioClip AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    if (in.Tag() != "RIFF") throw std::runtime_error("not a RIFF file");
    in.U32();
    if (in.Tag() != "WAVE") throw std::runtime_error("not a WAVE file");
    std::optional<WavFormat> format;
    while (!in.AtEnd()) {
        const std::string_view tag = in.Tag();
        const std::uint32_t size = in.U32();
        // A chunk that declares more bytes than the file has left throws here, even when it is the
        // data chunk.
        const auto chunk = in.Take(size);
        // The pad byte is not counted in `size`; a file that ends without it is still accepted.
        if (size % 2 == 1 && !in.AtEnd()) in.Take(1);  // chunks are padded to even sizes
        if (tag == "fmt ") format = ReadFormat(chunk);
        // Chunks of other kinds are skipped, and the first data chunk ends the search, so the
        // format has to come before it.
        if (tag != "data") continue;
        if (!format) throw std::runtime_error("data comes before the format chunk");
        return {std::move(name), ReadSamples(chunk, format->bits), format->channels, format->frequency};
    }
    throw std::runtime_error("no data chunk");
}

namespace {

/// Longest clip we decode: a damaged header must not make us allocate without bound.
constexpr std::size_t kMaxOggSamples = 48000u * 2 * 300;

}  // namespace

AudioClip AudioClip::FromOgg(std::string name, std::span<const std::uint8_t> bytes) {
    VorbisStream stream(bytes);
    std::vector<std::int16_t> samples;
    std::int16_t chunk[4096];
    // The cap is 28,800,000 samples, five minutes of stereo at 48 kHz. It is tested before each
    // read, so the result may pass it by less than one chunk.
    while (samples.size() < kMaxOggSamples) {
        const std::size_t frames = stream.Read(chunk);
        if (frames == 0) break;
        // Read counts frames, not samples: 1000 stereo frames are 2000 values to copy.
        samples.insert(samples.end(), chunk, chunk + frames * stream.channels());
    }
    if (samples.empty()) throw std::runtime_error("an Ogg Vorbis stream without sound");
    return {std::move(name), std::move(samples), stream.channels(), stream.frequency()};
}

AudioClip AudioClip::StreamedOgg(std::string name, std::string path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    return Streamed(std::move(name), std::move(path), VorbisStream(bytes));
}

AudioClip AudioClip::Streamed(std::string name, std::string path, const VorbisStream& stream) {
    if (stream.frames() == 0) throw std::runtime_error("an Ogg Vorbis stream without sound");
    // Built without samples; the path set below is what makes streamed() true and lets frames()
    // answer from streamFrames_.
    AudioClip clip(std::move(name), {}, stream.channels(), stream.frequency());
    clip.streamFrames_ = stream.frames();
    clip.streamPath_ = std::move(path);
    return clip;
}

// Reads the whole file anew on each call and keeps no copy in the clip.
std::vector<std::uint8_t> AudioClip::ReadEncoded() const {
    try {
        return ReadFile(streamPath_);
    } catch (const std::exception& e) {
        Log::ErrorF("Audio clip ", streamPath_, ": ", e.what());
        return {};
    }
}

std::shared_ptr<const AudioClip> AudioClip::FromFloats(std::string name, std::span<const float> samples,
                                                       int channels, int frequency) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first because a value beyond 1 would not fit 16 bits. 0.5 gives 16384,
        // and -1 gives -32767, so both signs scale alike.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

}  // namespace engine
