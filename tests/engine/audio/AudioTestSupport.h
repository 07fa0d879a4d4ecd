#pragma once
// Clips and measurements shared by the audio tests.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

constexpr int kRate = 48000;

/// A sine (440 Hz unless told) of `seconds` at `amplitude` (0..1), the same on every channel.
inline std::shared_ptr<const engine::AudioClip> Sine(float seconds, float amplitude = 0.5f, int channels = 1,
                                                     float frequency = 440) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(frames * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto t = static_cast<float>(i / channels) / kRate;
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * t);
    }
    return engine::AudioClip::FromFloats("sine", samples, channels, kRate);
}

/// Root mean square level (full scale = 1) of one channel over [from, to) seconds.
inline float Rms(const engine::AudioClip& clip, int channel, float from, float to) {
    const auto samples = clip.samples();
    const auto first = static_cast<std::size_t>(from * clip.frequency());
    const auto last = std::min(clip.frames(), static_cast<std::size_t>(to * clip.frequency()));
    double sum = 0;
    for (std::size_t f = first; f < last; ++f) {
        const double s = samples[f * clip.channels() + channel] / 32768.0;
        sum += s * s;
    }
    return last > first ? static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))) : 0.0f;
}

/// A fresh path in the test's temporary directory.
inline std::string TempPath(const std::string& file) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() / "vask_audio_tests" / test->test_suite_name();
    std::filesystem::create_directories(dir);
    std::string name = std::string(test->name()) + "_" + file;
    for (char& c : name) c = c == '/' ? '_' : c;
    return (dir / name).string();
}

}  // namespace audiotest
