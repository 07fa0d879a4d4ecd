// Loading clips from WAV files written byte by byte here, and the WAV writer's files read back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low `bytes` bytes of `value`, least significant first, as WAV fields are stored. 8000
// is 0x1F40, so four bytes come out as 40 1F 00 00. `bytes` must not exceed 4, since shifting a
// 32-bit value by 32 or more is undefined.
void Put(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The size field holds the body's length without the padding byte: a 3-byte body is written as
// size 3 followed by 4 bytes. A reader that trusts the size alone lands one byte short of the next
// tag.
void PutChunk(Bytes& out, const std::string& tag, const Bytes& body) {
    out.insert(out.end(), tag.begin(), tag.end());
    Put(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
}

struct WavSpec {
    // 1 is plain PCM, 3 is floating point and 0xFFFE is the extensible form, which carries its
    // real format further on.
    std::uint16_t formatTag = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    Bytes data;
};

/// A WAV image with an odd-sized chunk between "fmt " and "data" (readers must skip its padding).
Bytes WavImage(const WavSpec& spec) {
    Bytes fmt;
    Put(fmt, spec.formatTag, 2);
    Put(fmt, spec.channels, 2);
    Put(fmt, spec.rate, 4);
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    Put(fmt, spec.rate * spec.channels * spec.bits / 8, 4);
    Put(fmt, spec.channels * spec.bits / 8, 2);
    Put(fmt, spec.bits, 2);
    if (spec.formatTag == 0xFFFE) {
        // The 22 bytes announced here are 2 for the valid bits, 4 for the speaker mask and 16 for
        // the sub-format GUID.
        Put(fmt, 22, 2);
        Put(fmt, spec.bits, 2);
        Put(fmt, 0, 4);
        Put(fmt, 1, 2);  // PCM sub-format; the rest of its GUID is not looked at
        // The two bytes just written and these 14 zeros make up the 16-byte GUID, which brings the
        // whole "fmt " body to 40 bytes.
        fmt.resize(fmt.size() + 14);
    }
    // "WAVE" is part of the RIFF chunk's body, so the outer size written at the end counts these
    // four bytes as well as the chunks after them.
    Bytes body = {'W', 'A', 'V', 'E'};
    PutChunk(body, "fmt ", fmt);
    PutChunk(body, "LIST", Bytes{'a', 'b', 'c'});
    PutChunk(body, "data", spec.data);
    Bytes file;
    PutChunk(file, "RIFF", body);
    return file;
}

std::string WriteFile(const std::string& name, const Bytes& bytes) {
    const std::string path = audiotest::TempPath(name);
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before a test opens the returned path. Writing the same name again within
    // one test replaces the earlier file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

Bytes Repeat(Bytes frame, std::size_t times) {
    Bytes out;
    for (std::size_t i = 0; i < times; ++i) out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

TEST(AudioClip, LoadsPcmWavFiles) {
    struct Case {
        const char* what;
        WavSpec spec;
        std::size_t frames;
        std::int16_t first, second;  // the first two samples, in 16-bit
    };
    // 8-bit samples are unsigned around 128, so 255 becomes (255 - 128) * 256 and 0 becomes -128 *
    // 256. 16-bit samples are little-endian and signed: 34 12 is 0x1234, 00 80 is -32768 and FF FF
    // is -1. The 8-bit pattern holds two mono frames, hence 4000 frames from 2000 repeats.
    const std::vector<Case> cases = {
        {"8-bit mono", {1, 1, 8000, 8, Repeat({255, 0}, 2000)}, 4000, 127 * 256, -128 * 256},
        {"16-bit stereo", {1, 2, 22050, 16, Repeat({0x34, 0x12, 0x00, 0x80}, 11025)}, 11025, 0x1234, -32768},
        {"extensible 16-bit mono", {0xFFFE, 1, 44100, 16, Repeat({0xFF, 0xFF}, 4410)}, 4410, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clip = engine::AudioClip::Load(WriteFile("clip.wav", WavImage(c.spec)));
        ASSERT_NE(clip, nullptr);
        // The clip is named after its file without folder or extension; TempPath put the test's
        // name in front.
        EXPECT_EQ(clip->name(), "LoadsPcmWavFiles_clip");
        EXPECT_EQ(clip->channels(), c.spec.channels);
        EXPECT_EQ(clip->frequency(), c.spec.rate);
        EXPECT_EQ(clip->frames(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.spec.rate);
        // Samples are interleaved, so index 1 is the second frame of a mono clip but the right
        // channel of the first frame in the stereo case.
        EXPECT_EQ(clip->samples()[0], c.first);
        EXPECT_EQ(clip->samples()[1], c.second);
    }
}

TEST(AudioClip, RefusesFilesItCannotPlayWithOneErrorNamingTheFile) {
    Bytes truncated = WavImage({1, 1, 8000, 16, Bytes(100)});
    // The data chunk still announces 100 bytes, but only 90 are left in the file.
    truncated.resize(truncated.size() - 10);
    Bytes noData = WavImage({1, 1, 8000, 16, {}});
    // An empty data chunk is just its tag and size, 8 bytes, so this removes it exactly and leaves
    // "LIST" as the last chunk.
    noData.resize(noData.size() - 8);
    // The bodies of the last three cases hold whole frames (10, 5 and 8 of them), so the refusal
    // can only come from the property the case is about.
    const std::vector<std::pair<Bytes, const char*>> cases = {
        {{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF file"},
        {truncated, "truncated"},
        {noData, "no data chunk"},
        {WavImage({1, 1, 8000, 24, Bytes(30)}), "8 or 16 bits"},
        {WavImage({1, 3, 8000, 16, Bytes(30)}), "1 or 2 channels"},
        {WavImage({3, 1, 8000, 32, Bytes(32)}), "only PCM"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        // A new capture for each case, so the count of one error is that file's alone.
        engine::LogCapture log;
        const std::string path = WriteFile("bad.wav", bytes);
        EXPECT_EQ(engine::AudioClip::Load(path), nullptr);
        EXPECT_EQ(log.CountErrors(), 1);
        EXPECT_TRUE(log.ContainsError(path));
        EXPECT_TRUE(log.ContainsError(reason));
    }
}

TEST(AudioClip, LoadsOggVorbisFiles) {
    // tone.ogg: half a second of a 440 Hz sine at half amplitude, stereo, 22050 Hz (made by oggenc).
    const auto clip = engine::AudioClip::Load(VASK_AUDIO_TEST_DATA "/tone.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    // A sine's RMS level is its amplitude divided by the square root of two, here about 0.354. The
    // window from 0.1 to 0.4 s keeps clear of both ends of the tone.
    const float sineRms = 0.5f / std::numbers::sqrt2_v<float>;
    EXPECT_NEAR(audiotest::Rms(*clip, 0, 0.1f, 0.4f), sineRms, 0.05f * sineRms);
    EXPECT_NEAR(audiotest::Rms(*clip, 1, 0.1f, 0.4f), sineRms, 0.05f * sineRms);
}

TEST(AudioClip, AStreamedClipReadsItsFileOnlyWhenItPlays) {
    // The test works on a copy because it deletes the file further down.
    const std::string path = audiotest::TempPath("streamed.ogg");
    std::filesystem::copy_file(VASK_AUDIO_TEST_DATA "/tone.ogg", path,
                               std::filesystem::copy_options::overwrite_existing);
    const engine::AudioClip clip = engine::AudioClip::StreamedOgg("tone", path);
    EXPECT_TRUE(clip.streamed());
    EXPECT_TRUE(clip.samples().empty()) << "nothing decoded in memory";
    EXPECT_NEAR(clip.length(), 0.5f, 0.01f);
    // ReadEncoded hands back the file's bytes still compressed, so their count equals the size on
    // disk.
    EXPECT_EQ(clip.ReadEncoded().size(), std::filesystem::file_size(path));

    std::filesystem::remove(path);
    engine::LogCapture log;
    EXPECT_TRUE(clip.ReadEncoded().empty()) << "a file gone under a running game is silence, not a crash";
    EXPECT_TRUE(log.ContainsError("streamed.ogg"));
}

TEST(AudioClip, RefusesMissingFilesAndUnknownFormats) {
    engine::LogCapture log;
    EXPECT_EQ(engine::AudioClip::Load(audiotest::TempPath("absent.wav")), nullptr);
    // The bytes are a well-formed WAV image in both calls. The extension picks the decoder, so
    // ".mp3" is refused as unknown and ".ogg" goes to the Vorbis decoder, which rejects the
    // content.
    EXPECT_EQ(engine::AudioClip::Load(WriteFile("sound.mp3", WavImage({}))), nullptr);
    EXPECT_EQ(engine::AudioClip::Load(WriteFile("sound.ogg", WavImage({}))), nullptr);
    EXPECT_TRUE(log.ContainsError("cannot open"));
    EXPECT_TRUE(log.ContainsError("unknown sound format"));
    EXPECT_TRUE(log.ContainsError("not an Ogg Vorbis stream"));
}

TEST(WavWriter, WritesWhatTheLoaderReadsBack) {
    const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 12345};
    const std::string path = audiotest::TempPath("written.wav");
    {
        // The writer lives in its own scope so that its destructor has run before the file is
        // loaded.
        engine::WavWriter writer(path, 2, 16000);
        ASSERT_TRUE(writer.ok());
        // Two writes, of two stereo frames and then one, must join into a single run of samples.
        // The values include both 16-bit extremes, where a scaling or clipping slip would show.
        writer.Write(std::span(samples).first(4));
        writer.Write(std::span(samples).subspan(4));
    }
    const auto clip = engine::AudioClip::Load(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_EQ(std::vector<std::int16_t>(clip->samples().begin(), clip->samples().end()), samples);
}

}  // namespace
