// The limit on like sounds: so many starts per sliding window, refused starts not counted.
#include <gtest/gtest.h>

#include <vector>

#include "game/audio/SoundRateLimit.h"

// Asks one limit per row for starts at rising times and compares each answer with the expected
// one.
TEST(SoundRateLimit, LetsThroughAtMostSoManyStartsInAnyWindow) {
    struct Case {
        const char* what;
        std::vector<float> at;
        std::vector<bool> let;
    };
    // With 3 starts per 0.5 s, starts at 0, 0.1 and 0.2 refuse 0.3. At 0.5 the first is exactly
    // one window old and no longer counts.
    const Case cases[] = {
        {"a burst stops at the limit", {0, 0, 0, 0}, {true, true, true, false}},
        {"a start one window after the first is free again",
         {0, 0.1f, 0.2f, 0.3f, 0.5f},
         {true, true, true, false, true}},
        {"refused starts do not hold the window open",
         {0, 0, 0, 0.45f, 0.5f, 0.55f},
         {true, true, true, false, true, true}},
        {"sparse sounds all play", {0, 1, 2, 3, 4}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // Accepted starts stay in the object, so each row needs a fresh one.
        SoundRateLimit limit(3, 0.5f);
        for (std::size_t i = 0; i < c.at.size(); ++i)
            EXPECT_EQ(limit.TryStart(c.at[i]), c.let[i]) << c.what << " #" << i;
    }
}
