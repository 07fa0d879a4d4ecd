// The difficulty levels measured the way a player meets them: how many of a bot's rounds strike a
// soldier standing in the open at 10 and at 30 m.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/nav/NavAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/mission/DifficultySetting.h"
#include "game/persistence/PrefKeys.h"
#include "tests/engine/ai/AiFixture.h"

namespace {

// One parameter row, filled by position in the `Values` list at the end. Both limits are
// inclusive, since the test compares with `EXPECT_GE` and `EXPECT_LE`.
struct Band {
    int level;
    float distance;
    double low, high;  ///< share of rounds that hit
};

class DifficultyTest : public AiFixture, public ::testing::WithParamInterface<Band> {
protected:
    // Added while the fixture is built, so the test body already has a store to write the
    // difficulty to. It lives in memory, so no level is left behind on disk.
    engine::Prefs& prefs = test.engine().AddKit<engine::Prefs>(engine::Prefs::OpenInMemory());

    /// Share of `rounds` rounds that strike a still, unarmed foe `distance` m in front of a bot
    /// of the stored difficulty that stands its ground.
    double HitRate(float distance, int rounds) {
        Yard({engine::test::Box({0, -0.5f, 0}, {90, 1, 90})});
        // Foe and bot stand half the distance either side of the origin: for 30 m they are at z =
        // 15 and z = -15.
        engine::GameObject& foe = Soldier(engine::kTeamA, 1, {0, 0, distance * 0.5f}, 180);
        Brain(foe).SetEnabled(false);
        Gun(foe).SetEnabled(false);
        engine::GameObject& bot = Soldier(engine::kTeamB, 2, {0, 0, -distance * 0.5f});
        // `ApplyTo` is handed no level; it uses the stored one, so the caller must store the
        // difficulty before calling `HitRate`.
        DifficultySetting::ApplyTo(bot);
        engine::Destroy(bot.GetComponent<engine::NavAgent>());  // it keeps its distance
        // Enough health to outlast every round, yet small enough for a float to still show the
        // loss from a single hit.
        Health(foe).health = 1e6f;
        int hits = 0;
        // The cap of 7200 frames ends the loop even if the bot stops firing or never starts.
        for (int frame = 0; Gun(bot).roundsFired() < rounds && frame < 60 * 120; ++frame) {
            const float before = Health(foe).health;
            test.Step();
            // The comparison adds 0 or 1, so a step counts as one hit however much health it took.
            hits += Health(foe).health < before;
        }
        // `max` keeps a bot that never fired from dividing by zero: its rate is 0 / 1 = 0. With
        // 300 rounds, 75 hits give 0.25.
        return static_cast<double>(hits) / std::max(1, Gun(bot).roundsFired());
    }
};

TEST_P(DifficultyTest, HitsWithinItsBand) {
    const Band b = GetParam();
    engine::PlayerPrefs::SetInt(keys::Difficulty, b.level);
    const double rate = HitRate(b.distance, 300);
    std::printf("%s at %.0f m: %.2f of the rounds hit\n", DifficultySetting::kNames[b.level].data(),
                b.distance, rate);
    EXPECT_GE(rate, b.low);
    EXPECT_LE(rate, b.high);
}

TEST(DifficultySetting, TheRowStepsBetweenTheFourLevelsAndStoresEachStep) {
    vask::test::TestEngine test;
    test.engine().AddKit<engine::Prefs>(engine::Prefs::OpenInMemory());
    engine::GameObject& row = engine::GameObject::Create("Row");
    auto& setting = row.AddComponent<DifficultySetting>();
    setting.nameLabel = &engine::GameObject::Create("Name").AddComponent<engine::Text>();
    test.Step();
    EXPECT_EQ(setting.nameLabel->text, "REGULAR") << "a fresh profile plays at Regular";
    // The repeated rows press on past an end: a step up from 3 stays at 3, and a step down from 0
    // stays at 0.
    const struct {
        int delta;
        const char* shown;
        int stored;
    } steps[] = {{1, "VETERAN", 2},  {1, "ELITE", 3},    {1, "ELITE", 3},   {-1, "VETERAN", 2},
                 {-1, "REGULAR", 1}, {-1, "RECRUIT", 0}, {-1, "RECRUIT", 0}};
    for (const auto& s : steps) {
        setting.Step(s.delta);
        EXPECT_EQ(setting.nameLabel->text, s.shown);
        // The fallback of -1 tells a missing key from a stored 0, which is Recruit.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::Difficulty, -1), s.stored);
    }
    engine::PlayerPrefs::SetInt(keys::Difficulty, 77);
    EXPECT_EQ(DifficultySetting::Stored(), DifficultySetting::kElite)
        << "a stored value out of range is held";
}

// Bands of neighbouring levels may touch or overlap, as at 30 m, so a rate inside its band does
// not by itself identify the level.
INSTANTIATE_TEST_SUITE_P(Levels, DifficultyTest,
                         ::testing::Values(Band{DifficultySetting::kRecruit, 10, 0.20, 0.50},
                                           Band{DifficultySetting::kRecruit, 30, 0.00, 0.08},
                                           Band{DifficultySetting::kRegular, 10, 0.60, 0.90},
                                           Band{DifficultySetting::kRegular, 30, 0.03, 0.15},
                                           Band{DifficultySetting::kVeteran, 10, 0.90, 1.00},
                                           Band{DifficultySetting::kVeteran, 30, 0.15, 0.35},
                                           Band{DifficultySetting::kElite, 10, 0.95, 1.00},
                                           Band{DifficultySetting::kElite, 30, 0.30, 0.55}));

}  // namespace
