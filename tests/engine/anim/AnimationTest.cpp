/*
 * Plays clips by name on an `Animation` component and checks where they put the "Model" child,
 * frame by frame. Most tests use two opposite slides, so the model's x shows at once which clip is
 * playing and with what weight. Frames last 1/16 s, which makes 8 of them exactly half a second.
 * The cases cover cross-fades, fading in from rest, a clip that ends and fires its events, and
 * automatic play on enabling.
 */
#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"

namespace {

using namespace animtest;
using engine::WrapMode;

class AnimationTest : public AnimTest {
protected:
    engine::Animation& Legacy(engine::GameObject& rig) {
        auto& animation = rig.AddComponent<engine::Animation>();
        // Added first, which makes "Left" the default clip that automatic play picks. The slides
        // run to x = -2 and x = 2 in one second.
        animation.AddClip(Slide("Left", 0, -2, 1, WrapMode::Loop));
        animation.AddClip(Slide("Right", 0, 2, 1, WrapMode::Loop));
        return animation;
    }
};

TEST_F(AnimationTest, CrossFadeShiftsTheWeightsOverTheFadeLength) {
    auto& rig = Rig("arm");
    auto& animation = Legacy(rig);
    animation.Play("Left");
    Frames(8);  // Left at 0.5 s: x = -1
    animation.CrossFade("Right", 0.5f);
    Frames(4);  // Left at 0.75 s (x = -1.5), Right at 0.25 s (x = 0.5), half way through the fade
    EXPECT_FLOAT_EQ(animation["Left"]->weight, 0.5f);
    EXPECT_FLOAT_EQ(animation["Right"]->weight, 0.5f);
    // Half of -1.5 plus half of 0.5.
    EXPECT_FLOAT_EQ(ModelX(rig), -0.5f);
    // The fade's 0.5 s are over, so "Left" has stopped and "Right" alone, at 0.5 s, puts the model
    // at 1.
    Frames(4);
    EXPECT_FALSE(animation.IsPlaying("Left"));
    EXPECT_FLOAT_EQ(animation["Right"]->weight, 1);
    EXPECT_FLOAT_EQ(ModelX(rig), 1);
}

TEST_F(AnimationTest, FadingInFromRestStartsWhereTheObjectIs) {
    auto& rig = Rig("arm");
    auto& animation = Legacy(rig);
    rig.transform().Find("Model")->SetLocalPosition({-1, 0, 0});
    animation.CrossFade("Right", 0.5f);
    Frames(1);  // weight 1/8 of the clip's x = 1/8, the rest from where the model was
    // The weight missing from the clips goes to the pose before the fade: 1/8 of 0.125 plus 7/8 of
    // -1, about -0.859. Without it the model would jump towards 0.
    EXPECT_FLOAT_EQ(ModelX(rig), 0.125f * 0.125f - 0.875f);
}

TEST_F(AnimationTest, ClipPlayedOnceStopsOnItsLastFrameAndFiresItsEventsOnce) {
    auto& rig = Rig("pistol");
    auto& recorder = rig.AddComponent<EventRecorder>();
    auto& animation = rig.AddComponent<engine::Animation>();
    auto fire = Slide("Fire", 0, 1, 0.5f, WrapMode::Once);
    fire->Event(0.25f, "Hit").Event(0.5f, "Done");
    // The second argument is the name the clip is played and looked up by, in place of its own
    // "Fire".
    animation.AddClip(fire, "SecondPistolFire");
    EXPECT_FALSE(animation.isPlaying());
    ASSERT_TRUE(animation.Play("SecondPistolFire"));
    EXPECT_FLOAT_EQ(animation["SecondPistolFire"]->length(), 0.5f);
    Frames(6);
    // A restart here would keep the clip playing past the eighth frame and fire "Hit" a second
    // time.
    animation.Play("SecondPistolFire");  // already playing: carries on
    Frames(1);
    EXPECT_TRUE(animation.IsPlaying("SecondPistolFire"));
    Frames(1);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(ModelX(rig), 1);
    // Running on after the end shows that neither event comes again.
    Frames(8);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{"Hit", 0.25f}, {"Done", 0.5f}}));
    EXPECT_FALSE(animation.Play("Reload"));
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipWhenEnabled) {
    auto& rig = Rig("flag");
    auto& animation = Legacy(rig);
    EXPECT_FALSE(animation.isPlaying());  // no clip yet when it was first enabled
    rig.SetActive(false);
    rig.SetActive(true);
    EXPECT_TRUE(animation.IsPlaying("Left"));
    animation["Left"]->wrapMode = WrapMode::PingPong;
    Frames(24);  // 1.5 s: back half way
    EXPECT_FLOAT_EQ(ModelX(rig), -1);
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
}

}  // namespace
