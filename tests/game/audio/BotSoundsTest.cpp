// A bot's footsteps: the loop follows how fast it moves and the ground under its feet, and stops
// when it stands still.
#include <gtest/gtest.h>

#include <string>

#include "HeardSounds.h"
#include "StoreEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/audio/BotSounds.h"
#include "game/audio/FootstepLoops.h"

namespace {

using engine::SurfaceTag;

/// A floor of one surface tag, the sound set's footstep loops as named tones, and a bot on it.
class SteppingBot {
public:
    // Each loop is a tone named after its gait and ground, such as "walk_metal", so Heard() can
    // tell from the clip name alone which one was chosen. Only concrete and metal get loops.
    explicit SteppingBot(const std::string& floorTag) {
        t.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
        t.engine().AddKit<engine::Audio>(std::make_unique<vask::test::ListeningAudio>());
        auto& loops = vask::test::AddToneSoundManager().gameObject().AddComponent<FootstepLoops>();
        for (const auto& [gait, name] :
             {std::pair{Gait::Walk, "walk"}, {Gait::Run, "run"}, {Gait::Crouch, "crouch"}}) {
            loops.Set(gait, SurfaceTag::Concrete, vask::test::Tone(std::string(name) + "_concrete"));
            loops.Set(gait, SurfaceTag::Metal, vask::test::Tone(std::string(name) + "_metal"));
        }
        auto& floor = engine::GameObject::Create("Floor");
        floor.tag = floorTag;
        // The box is 1 high and centred at -0.5, so its top lies at y 0, the height at which the
        // bot walks.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        auto& bot = engine::GameObject::Create("Bot");
        sounds = &bot.AddComponent<BotSounds>();
        steps = &bot.AddComponent<engine::AudioSource>();
        steps->SetSpatialBlend(1);
        sounds->stepsSource = steps;
    }

    /// Move the bot along +Z at `speed` m/s for `seconds`.
    void Walk(float speed, float seconds) {
        // A step counts as 1/60 s, so one second is 60 steps and 1.8 m/s moves the bot 0.03 m in
        // each.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            engine::Transform& body = sounds->transform();
            // The body is moved by hand, with no controller or speed set, so the pace has to be
            // worked out from the change in position.
            body.SetPosition(body.position() + glm::vec3(0, 0, speed / 60));
            t.Step();
        }
    }
    // A source that is stopped or has no clip reads as "silence", so a leftover clip on a stopped
    // source does not count as heard.
    std::string Heard() const {
        return steps->isPlaying() && steps->clip() ? steps->clip()->name() : "silence";
    }

    // Holds the engine in which the bot lives. The two pointers below only refer to its components
    // and own nothing.
    vask::test::StoreEngine t;
    BotSounds* sounds = nullptr;
    engine::AudioSource* steps = nullptr;
};

TEST(BotSounds, TheStepsLoopFollowsThePaceAndTheGround) {
    // The glass floor has no loops of its own and falls back to concrete. At 0.2 m/s the bot is
    // too slow for any step to sound.
    struct Case {
        const char* floor;
        float speed;
        const char* heard;
    };
    const Case cases[] = {
        {"concrete", 1.8f, "walk_concrete"}, {"concrete", 3.5f, "run_concrete"},
        {"metal", 1.8f, "walk_metal"},       {"metal", 3.5f, "run_metal"},
        {"glass", 3.5f, "run_concrete"},     {"concrete", 0.2f, "silence"},
    };
    for (const Case& c : cases) {
        // A new engine and bot for each case, so no loop carries over from the one before.
        SteppingBot bot(c.floor);
        bot.Walk(c.speed, 1);
        EXPECT_EQ(bot.Heard(), c.heard) << c.floor << " at " << c.speed << " m/s";
    }
}

TEST(BotSounds, StepsChangeWithThePaceAndStopWhenTheBotStands) {
    SteppingBot bot("metal");
    // One bot goes through all three paces, so the loop has to be swapped and then stopped while
    // it is already playing.
    bot.Walk(1.8f, 1);
    EXPECT_EQ(bot.Heard(), "walk_metal");
    bot.Walk(3.5f, 1);
    EXPECT_EQ(bot.Heard(), "run_metal");
    // At speed 0 the position stays the same but the engine still runs 60 steps, which gives the
    // sound time to stop.
    bot.Walk(0, 1);
    EXPECT_EQ(bot.Heard(), "silence");
}

}  // namespace
