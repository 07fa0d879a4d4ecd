// The pool of bot names a team match draws from: the shipped file, and bad files that name the
// file and the entry.
#include <gtest/gtest.h>

#include <string>

#include "game/tdm/BotNameLoader.h"

namespace {

// Runs the loader over the shipped pool with Load and over broken texts with Parse, which takes
// the file's label as its second argument so that an error can name it. A failed result tests
// false, carries no names and has an error beginning with the file, then the place of the fault.
TEST(BotNameLoader, TheShippedPoolHasPlainNamesThatFitATag) {
    const BotNameLoadResult pool = BotNameLoader::Load(std::string(VASK_TEST_ASSETS) + "/data/bot_names.json");
    ASSERT_TRUE(pool) << pool.error;
    EXPECT_GE(pool.names.size(), 10u) << "enough for two teams of different faces";
    for (const std::string& name : pool.names) EXPECT_LE(name.size(), BotNameLoader::kMaxNameLength) << name;
}

TEST(BotNameLoader, ABadPoolNamesTheFileAndTheEntry) {
    struct Case {
        std::string text, error;
    };
    // Entries count from zero: in ["Falcon", 7] the number is reported as names[1].
    const Case cases[] = {
        {"[", "bot_names.json: not valid JSON"},
        {R"({"names": []})", "bot_names.json: names: expected at least one name"},
        {R"({"names": ["Falcon", 7]})", "bot_names.json: names[1]"},
        {R"({"names": ["Falcon", "../etc"]})", "bot_names.json: names[1]"},
        {R"({"names": ["AVeryLongNameThatCoversTheTag"]})", "bot_names.json: names[0]"},
        {R"({"names": ["Falcon"], "extra": 1})", "bot_names.json: extra: unknown key"},
        {std::string(5000, '[') + std::string(5000, ']'), "bot_names.json: nested deeper than 4 levels"},
    };
    for (const Case& c : cases) {
        const BotNameLoadResult result = BotNameLoader::Parse(c.text, "bot_names.json");
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.names.empty());
        // Only the opening of the message is compared, cut to the expected length, so whatever
        // follows names[1] may be reworded freely.
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << result.error;
    }
}

}  // namespace
