#pragma once
// An engine with the game's own kits as a headless run has them, on a data directory of its own
// (ctest runs tests side by side), with a seed and a fixed frame delta.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/PlatformKits.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"

namespace vask::test {

class HeadlessGame {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit HeadlessGame(std::uint64_t seed)
        : dataDir_(FreshDirectory(seed)),
          engine_(engine::EngineConfig{dataDir_.string(), seed, kFrame, true}) {
        std::string error;
        app::Options options;
        options.headless = true;
        app::AddPlatformKits(engine_, options, (dataDir_ / "store.db").string(), error);
        content::RegisterScenes(engine_.scenes());
    }
    ~HeadlessGame() {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& engine() { return engine_; }
    int frames() const { return frames_; }

    void Step() {
        engine_.RunFrame();
        ++frames_;
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Step();
    }

private:
    static std::filesystem::path FreshDirectory(std::uint64_t seed) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = std::filesystem::temp_directory_path() / (std::string("vask-") + test->test_suite_name() +
                                                             "-" + test->name() + "-" + std::to_string(seed));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dataDir_;
    engine::Engine engine_;
    int frames_ = 0;
};

}  // namespace vask::test
