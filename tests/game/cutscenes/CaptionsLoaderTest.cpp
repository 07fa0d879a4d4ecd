// The words of the radio voice lines: the shipped file, and bad files that name the file and the
// entry without repeating a long outside text.
#include <gtest/gtest.h>

#include <string>

#include "game/cutscenes/CaptionsLoader.h"

namespace {

// Reads the shipped captions through Load and broken texts through Parse, which takes the file's
// display name as its second argument. A good result maps a clip's name without its extension,
// such as start_0, to its words. A bad one tests false, holds no captions and explains itself in
// one short error.
TEST(CaptionsLoader, TheShippedCaptionsAreReadByClipName) {
    const CaptionsLoadResult shipped =
        CaptionsLoader::Load(std::string(VASK_TEST_ASSETS) + "/sounds/voice/captions.json");
    ASSERT_TRUE(shipped) << shipped.error;
    ASSERT_TRUE(shipped.captions.contains("start_0"));
    EXPECT_EQ(shipped.captions.at("start_0"), "Move out! Clear the area.");
}

TEST(CaptionsLoader, ABadFileNamesTheFileAndTheEntry) {
    struct Case {
        std::string text, error;
    };
    // The control character is written as a JSON escape, so the text parses and the decoded
    // caption is what gets refused. The key of 5000 letters is quoted as its first 40 and "...".
    const Case cases[] = {
        {"[]", "captions.json: expected an object"},
        {R"({"kill_0.wav": 7})", "captions.json: kill_0.wav: expected a non-empty string"},
        {R"({"../../secret.wav": "x"})", "captions.json: ../../secret.wav: expected the file name"},
        {R"({"kill_0.wav": "a\u0001b"})", "captions.json: kill_0.wav: expected text without control"},
        {R"({"kill_0.wav": ")" + std::string(300, 'a') + "\"}",
         "captions.json: kill_0.wav: expected a non-empty"},
        {"{\"" + std::string(5000, 'k') + "\": \"x\"}", "captions.json: " + std::string(40, 'k') + "...: "},
        {std::string(100, '[') + std::string(100, ']'), "captions.json: nested deeper than 2 levels"},
    };
    for (const Case& c : cases) {
        const CaptionsLoadResult result = CaptionsLoader::Parse(c.text, "captions.json");
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.captions.empty());
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << result.error.substr(0, 200);
        // This bound bites on the rows with 300 and 5000 letters, where quoting the input whole
        // would exceed it.
        EXPECT_LT(result.error.size(), 200u) << "the message keeps to one short line";
    }
}

}  // namespace
