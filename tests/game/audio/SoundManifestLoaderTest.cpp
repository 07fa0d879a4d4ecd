// The sound set's manifest: the shipped one, and bad files that name the file and the field, with
// names that would climb out of the sounds folder refused.
#include <gtest/gtest.h>

#include <string>

#include "game/audio/SoundManifestLoader.h"

namespace {

// Drives the loader through its two entries: Load takes a path, Parse takes text plus the name to
// show in errors. Both return a result that tests true on success and carries its fields, or tests
// false with an error and no fields. The first test pins a few facts of the shipped manifest, and
// the second feeds Parse one broken text per row.
TEST(SoundManifestLoader, TheShippedManifestNamesEveryFieldsFiles) {
    const SoundManifestLoadResult shipped =
        SoundManifestLoader::Load(std::string(VASK_TEST_ASSETS) + "/sounds/soundset.json");
    ASSERT_TRUE(shipped) << shipped.error;
    ASSERT_TRUE(shipped.fields.contains("weaponFireSFX"));
    EXPECT_EQ(shipped.fields.at("weaponFireSFX").files.size(), 23u);
    EXPECT_FALSE(shipped.fields.at("coinsSFX").list);
}

TEST(SoundManifestLoader, ABadManifestNamesTheFileAndTheField) {
    struct Case {
        std::string text, error;
    };
    // List items are counted from 0: in the row with two voices "voice/a.wav" passes and
    // "voice//b.wav" is the second, so the error points at deathSFX[1].
    const Case cases[] = {
        {"[]", "soundset.json: expected an object"},
        {R"({"coinsSFX": 3})", "soundset.json: coinsSFX: expected an array"},
        {R"({"deathSFX": []})", "soundset.json: deathSFX: expected a file name or a non-empty list"},
        {R"({"coinsSFX": "../../../etc/passwd.wav"})", "soundset.json: coinsSFX: expected a .wav or .ogg"},
        {R"({"coinsSFX": "/abs/coin.wav"})", "soundset.json: coinsSFX: expected a .wav or .ogg"},
        {R"({"coinsSFX": "ui/coin.exe"})", "soundset.json: coinsSFX: expected a .wav or .ogg"},
        {R"({"deathSFX": ["voice/a.wav", "voice//b.wav"]})", "soundset.json: deathSFX[1]: expected a .wav"},
        {std::string(100, '[') + std::string(100, ']'), "soundset.json: nested deeper than 3 levels"},
    };
    for (const Case& c : cases) {
        const SoundManifestLoadResult result = SoundManifestLoader::Parse(c.text, "soundset.json");
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.fields.empty());
        // Only the start of the message is compared, so a row may stop early, as "expected a .wav"
        // does. A message shorter than the row still fails.
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << c.text << " -> " << result.error;
    }
}

}  // namespace
