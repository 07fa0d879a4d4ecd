// The desktop analytics sinks' file: one JSON object per line with time, sink and name (status and
// level for progression events), nothing while sharing is off, rotation at 1 MiB keeping one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/JsonlAnalyticsSink.h"

namespace {

// Each line is parsed on its own, and a line that is not complete JSON throws, which fails the
// calling test. A file that does not exist gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class EventsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so two tests never share a directory. It is emptied first
        // because a run that was aborted before TearDown leaves its files behind.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("vask-events-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    bool sharing_ = true;
};

TEST_F(EventsFile, EachEventIsOneLineNamingItsSinkAndSharingOffWritesNothing) {
    // The callback reads sharing_ through the fixture, so flipping the flag later takes effect on
    // this same file object. Both sinks write to the one file, which is why each line has to name
    // its sink.
    auto file = std::make_shared<engine::AnalyticsEventsFile>(dir_.string(), [this] { return sharing_; });
    engine::JsonlAnalyticsSink sdk("analytics-sdk", file), service("engine-analytics", file);
    sdk.ProgressionEvent(engine::ProgressionStatus::Start, "0");
    sdk.DesignEvent("level-0-play");
    service.CustomEvent("level-0-play");
    sharing_ = false;
    sdk.DesignEvent("level-0-complete");
    const auto lines = Lines(dir_ / "events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["sink"], "analytics-sdk");
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[0]["level"], "0");
    EXPECT_EQ(lines[1]["name"], "level-0-play");
    EXPECT_EQ(lines[2]["sink"], "engine-analytics");
    for (const auto& line : lines) EXPECT_EQ(line["time"].get<std::string>().back(), 'Z');
}

TEST_F(EventsFile, AFullFileIsRotatedKeepingOneOldFile) {
    engine::AnalyticsEventsFile file(dir_.string(), {});
    const std::string padding(1000, 'p');
    // Each line is a little over 1000 bytes, so 2300 of them come to more than 2.3 million bytes,
    // above the 2,097,152 that two files of 1 MiB can hold. The file therefore has to rotate at
    // least twice, and the second rotation must replace the old file instead of adding a third.
    for (int i = 0; i < 2300; ++i) file.Write({{"name", "event-" + std::to_string(i)}, {"pad", padding}});
    const auto current = dir_ / "events.jsonl", old = dir_ / "events.jsonl.1";
    EXPECT_LE(std::filesystem::file_size(current), engine::AnalyticsEventsFile::kRotateBytes);
    EXPECT_LE(std::filesystem::file_size(old), engine::AnalyticsEventsFile::kRotateBytes);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "events.jsonl.2"));
    EXPECT_EQ(Lines(current).back()["name"], "event-2299") << "the newest event is in the current file";
}

}  // namespace
