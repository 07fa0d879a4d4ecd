/*
 * Checks that reading a data file and parsing its JSON both stay within limits given by the
 * caller, and that each refusal comes back as a message rather than a crash.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataFile.h"

namespace fs = std::filesystem;

TEST(DataFile, OnlyARegularFileWithinItsLimitIsRead) {
    const fs::path dir = fs::temp_directory_path() / "vask_data_file_test";
    fs::remove_all(dir);
    // The folder has a .json name, so only its kind on disk can tell it from a file.
    fs::create_directories(dir / "folder.json");
    std::ofstream(dir / "small.json") << "{\"a\": 1}";
    std::ofstream(dir / "big.json") << std::string(2000, ' ');
    struct Case {
        const char* file;
        bool read, missing;
        const char* error;
    };
    // `missing` is set for an absent file alone, so a caller can tell that from a file that exists
    // but is refused.
    const Case cases[] = {
        {"small.json", true, false, ""},
        {"none.json", false, true, "none.json: not found"},
        {"folder.json", false, false, "folder.json: is a folder, not a file"},
        {"big.json", false, false, "big.json: larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        const engine::DataFileText got = engine::ReadDataFile((dir / c.file).string(), 1000);
        EXPECT_EQ(got.text.has_value(), c.read) << c.file;
        EXPECT_EQ(got.missing, c.missing) << c.file;
        EXPECT_EQ(got.error, c.error) << c.file;
    }
    EXPECT_EQ(*engine::ReadDataFile((dir / "small.json").string(), 1000).text, "{\"a\": 1}");
    fs::remove_all(dir);
}

TEST(DataFile, DeepNestingIsRefusedWithoutRecursing) {
    std::string error;
    // The object and each array count as a level, but the number inside does not: this is exactly
    // 3, and the next line is 4.
    EXPECT_TRUE(engine::ParseJsonBounded(R"({"a": [[1]]})", 3, error));
    EXPECT_FALSE(engine::ParseJsonBounded(R"({"a": [[[1]]]})", 3, error));
    EXPECT_EQ(error, "nested deeper than 3 levels");
    // Deep enough to overflow a recursive parser or printer many times over.
    const std::string deep = std::string(32000, '[') + std::string(32000, ']');
    EXPECT_FALSE(engine::ParseJsonBounded(deep, 8, error));
    EXPECT_FALSE(engine::ParseJsonBounded("{\"a\": ", 8, error));
    EXPECT_EQ(error, "not valid JSON");
}
