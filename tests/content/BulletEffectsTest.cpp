// Bullet impacts as they are heard: each surface with its own sound from where the bullet struck,
// and a stream of hits thinned out to a few voices.
#include <gtest/gtest.h>

#include <vector>

#include "WeaponWorld.h"
#include "content/weapons/BulletEffects.h"

namespace {

class BulletEffectsTest : public vask::test::WeaponWorld {
protected:
    void SetUp() override {
        Player();
        content::GiveBulletEffects(*firer);
        firer->inaccuracy = 0;
        test.Step();
    }
    /// A wall of `tag` ten metres ahead of the eye.
    static engine::GameObject& Wall(const char* tag) {
        engine::GameObject& wall = Box({0, kEyeHeight, 10}, {6, 6, 1});
        wall.tag = tag;
        return wall;
    }
};

TEST_F(BulletEffectsTest, EachSurfaceSoundsLikeItselfFromTheHitPoint) {
    struct Case {
        const char* tag;
        const char* heard;
    };
    const Case cases[] = {
        {"concrete", "impact_concrete"}, {"Untagged", "impact_concrete"}, {"metal", "impact_metal"},
        {"wood", "impact_wood"},         {"water", "impact_water"},       {"glass", "impact_glass"},
        {"flesh", "impact_flesh"},       {"HitBox", "impact_flesh"},
    };
    for (const Case& c : cases) {
        engine::GameObject& wall = Wall(c.tag);
        test.Step();
        audio->heard.clear();
        firer->fire();
        test.Step(2);
        EXPECT_EQ(audio->CountPositional("impact_"), 1) << c.tag;
        EXPECT_EQ(audio->CountPositional(c.heard), 1) << c.tag;
        engine::Destroy(&wall);
        test.StepSeconds(0.5);
    }
}

TEST_F(BulletEffectsTest, AStreamOfHitsSoundsAsAFewVoicesAndKeepsSounding) {
    Wall("metal");
    test.Step();
    audio->heard.clear();
    std::vector<int> heardByFrame;  // impact voices started up to each frame
    for (int frame = 0; frame < 120; ++frame) {
        firer->fire();  // sixty rounds a second, a minigun and then some
        test.Step();
        heardByFrame.push_back(audio->CountPositional("impact_metal"));
    }
    for (std::size_t i = 0; i + 15 < heardByFrame.size(); ++i)
        EXPECT_LE(heardByFrame[i + 15] - heardByFrame[i], 4) << "quarter second from frame " << i;
    EXPECT_GE(heardByFrame.back(), 24) << "the hits keep sounding all through the two seconds";
}

}  // namespace
