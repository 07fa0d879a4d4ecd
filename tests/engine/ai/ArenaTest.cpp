// Five bots against five in the test arena: both sides must score within a minute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ai/BotArena.h"
#include "engine/core/Log.h"
#include "engine/level/LevelLoader.h"

namespace {

TEST(BotArenaTest, BothSidesScoreWithinAMinute) {
    engine::LogCapture quiet;
    const char* assets = std::getenv("VASK_ASSETS");
    ASSERT_NE(assets, nullptr);
    auto loaded = engine::LevelLoader::Load(std::string(assets) + "/levels/test_arena.json");
    ASSERT_TRUE(loaded) << loaded.error;
    for (std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        const engine::ArenaResult result = engine::RunBotArena(*loaded.level, 60, seed);
        EXPECT_GT(result.teamAKills, 0);
        EXPECT_GT(result.teamBKills, 0);
    }
}

}  // namespace
