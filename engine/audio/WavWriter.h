#pragma once
// Writes 16-bit PCM samples to a WAV file as they come; the header's sizes are filled in when the
// writer closes (or is destroyed), so a recording is valid even when it stops early.
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace engine {

class WavWriter {
public:
    WavWriter(const std::string& path, int channels, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// False when the file could not be created or written.
    bool ok() const { return static_cast<bool>(file_); }
    /// Append interleaved samples.
    void Write(std::span<const std::int16_t> samples);
    /// Finish the header and close the file.
    void Close();

private:
    void WriteHeader(std::uint32_t dataBytes);

    std::ofstream file_;
    int channels_;
    int sampleRate_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace engine
