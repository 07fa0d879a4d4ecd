/*
 * Writes a 44-byte WAV header and then the samples as they arrive. The constructor puts down a
 * header with a data size of zero to hold the place, Write appends and counts bytes in dataBytes_,
 * and Close returns to the start to write the header again with the real count. The header's
 * length is fixed, so the second one covers the first exactly.
 */
#include "engine/audio/WavWriter.h"

#include <string_view>
#include <vector>

namespace engine {
namespace {

void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
    // Low byte first on any machine: 44100 (0xAC44) in 2 bytes gives 0x44, 0xAC.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

WavWriter::WavWriter(const std::string& path, int channels, int sampleRate)
    : file_(path, std::ios::binary | std::ios::trunc), channels_(channels), sampleRate_(sampleRate) {
    WriteHeader(0);
}

WavWriter::~WavWriter() {
    Close();
}

void WavWriter::Write(std::span<const std::int16_t> samples) {
    if (!file_.is_open()) return;
    std::vector<char> bytes;
    bytes.reserve(samples.size() * 2);
    for (std::int16_t s : samples) Put(bytes, static_cast<std::uint16_t>(s), 2);
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    dataBytes_ += static_cast<std::uint32_t>(bytes.size());
}

void WavWriter::Close() {
    // Lets the destructor call Close again after an explicit one.
    if (!file_.is_open()) return;
    file_.seekp(0);
    WriteHeader(dataBytes_);
    file_.close();
}

void WavWriter::WriteHeader(std::uint32_t dataBytes) {
    const auto channels = static_cast<std::uint32_t>(channels_);
    const auto rate = static_cast<std::uint32_t>(sampleRate_);
    std::vector<char> header;
    PutTag(header, "RIFF");
    // Counts what follows this field: 16000 data bytes give 16036.
    Put(header, 36 + dataBytes, 4);
    PutTag(header, "WAVE");
    PutTag(header, "fmt ");
    Put(header, 16, 4);
    Put(header, 1, 2);  // PCM
    Put(header, channels, 2);
    Put(header, rate, 4);
    Put(header, rate * channels * 2, 4);  // bytes per second
    Put(header, channels * 2, 2);         // bytes per frame
    Put(header, 16, 2);
    PutTag(header, "data");
    Put(header, dataBytes, 4);
    file_.write(header.data(), static_cast<std::streamsize>(header.size()));
}

}  // namespace engine
