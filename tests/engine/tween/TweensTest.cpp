/*
 * Runs tweens in an engine with a fixed frame step and compares the targets with values worked out
 * from the number of frames. A typical test creates objects, starts tweens through the static
 * Tweens calls, runs some frames and reads the targets back. The fixture adds the Tweens kit to
 * the engine before a test body runs, so those calls have something to act on. The Ease tests need
 * no engine and call ApplyEase directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::Tweens;

// A tween of 0.5 s takes 8 of these frames and one of 0.25 s takes 4, which is where the frame
// counts below come from.
constexpr double kFrame = 1.0 / 16;  // exact in binary, so frame counts give exact times

/// A picture-like component: what a fade drives.
class Faded : public engine::Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1;
};

/// A UI-element-like component: what colour and anchored-position tweens drive.
class Badge : public engine::Component {
public:
    glm::vec4 color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    // A plain member without a setter, so its tween has to be given a getter and a setter as
    // callbacks.
    glm::vec2 anchoredPosition{0};

private:
    // Starts transparent, so a colour tween has to move the alpha along with the other channels.
    glm::vec4 color_{1, 1, 1, 0};
};

class TweensTest : public testing::Test {
protected:
    TweensTest() { e.AddKit<Tweens>(std::make_unique<Tweens>()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.RunFrame();
    }
    static float X(engine::GameObject& o) { return o.transform().position().x; }

    // With a fixed step, game time depends on the number of frames run and not on the speed of the
    // machine.
    engine::Engine e{engine::EngineConfig{
        .dataDir = std::filesystem::temp_directory_path().string(), .seed = 1, .fixedFrameDelta = kFrame}};
};

TEST_F(TweensTest, ScaledTweenFreezesAtTimeScaleZeroRealTimeOneDoesNot) {
    auto& scaled = engine::GameObject::Create("scaled");
    auto& real = engine::GameObject::Create("real");
    Tweens::Move(scaled, {1, 0, 0}, 0.5f);
    Tweens::Move(real, {1, 0, 0}, 0.5f).SetIgnoreTimeScale();
    // Set after both tweens have started, so it is the running tween that freezes. It goes back to
    // 1 further down, where the scaled tween has to move again.
    engine::Time::SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(X(scaled), 0);
    EXPECT_FLOAT_EQ(X(real), 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(X(real), 1);
    EXPECT_FALSE(Tweens::IsTweening(real));
    engine::Time::SetTimeScale(1);
    // The eight frozen frames gave the scaled tween no time at all, so these four bring it only to
    // the middle of its way.
    Frames(4);
    EXPECT_FLOAT_EQ(X(scaled), 0.5f);
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
          Ease::InOutCubic, Ease::InOutBounce, Ease::OutBack, Ease::InOutFlash, Ease::Punch}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(engine::ApplyEase(ease, 0), 0, 1e-6);
        // Punch swings out and comes back, so it ends at 0 where the others end at 1.
        EXPECT_NEAR(engine::ApplyEase(ease, 1), ease == Ease::Punch ? 0 : 1, 1e-6);
    }
}

TEST(Ease, EasesFollowTheirCurves) {
    struct Case {
        Ease ease;
        // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25² = 0.125, and
        // InOutCubic at 0.75 is 1 - 4 * 0.25³ = 0.9375.
        float t, expected;
    } cases[] = {{Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
                 {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
                 {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
                 {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutBounce, 0.5f, 0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-5);
    EXPECT_GT(engine::ApplyEase(Ease::OutBack, 0.7f), 1);  // the overshoot
    EXPECT_GT(engine::ApplyEase(Ease::Punch, 0.15f), 0.5f);
}

TEST_F(TweensTest, DelayedTweenStartsFromWhereTheTargetIsAndCompletesOnce) {
    auto& coin = engine::GameObject::Create("coin");
    int completions = 0;
    Tweens::Move(coin, {4, 0, 0}, 0.5f).SetDelay(0.25f).SetEase(Ease::OutQuad).OnComplete([&] {
        ++completions;
    });
    Frames(2);
    // Falls in the middle of the four-frame delay. The tween must take its start value when the
    // delay ends and not when it was created, so it runs from 2 to 4 instead of from 0 to 4.
    coin.transform().SetPosition({2, 0, 0});  // moved by someone else during the delay
    Frames(2);
    EXPECT_FLOAT_EQ(X(coin), 2);
    // Four frames are half of the duration, where OutQuad has covered 0.75 of the way: 2 + 2 *
    // 0.75 = 3.5.
    Frames(4);
    EXPECT_FLOAT_EQ(X(coin), 2 + 2 * 0.75f);
    // Far more frames than the remaining four, so a tween that completed again would be counted.
    Frames(20);
    EXPECT_FLOAT_EQ(X(coin), 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, PingPongRunsEveryOtherPassBackwards) {
    auto& badge = engine::GameObject::Create("badge");
    int completions = 0;
    // Two passes make one trip out and one back. The scale is 3 after 8 frames, 2 half way back at
    // 12, and 1 again at 16; completion is reported once for the whole trip, not for each pass.
    Tweens::Scale(badge, glm::vec3(3), 0.5f).SetLoops(2, engine::LoopType::PingPong).OnComplete([&] {
        ++completions;
    });
    Frames(8);
    EXPECT_FLOAT_EQ(badge.transform().localScale().x, 3);
    Frames(4);
    EXPECT_FLOAT_EQ(badge.transform().localScale().x, 2);
    Frames(8);
    EXPECT_FLOAT_EQ(badge.transform().localScale().x, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, FadeBackAfterFadeInChainsFromTheCallback) {
    auto& picture = engine::GameObject::Create("picture").AddComponent<Faded>();
    picture.SetAlpha(0);
    // The second fade is started from inside the first one's completion, while the tweens are
    // being updated. It takes its first step in the following frame: the alpha is still 1 at frame
    // 8 and 0.5 four frames later.
    Tweens::Fade(picture, 1, 0.5f).OnComplete([&] { Tweens::Fade(picture, 0, 0.5f); });
    Frames(4);
    EXPECT_FLOAT_EQ(picture.alpha(), 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(picture.alpha(), 1);
    Frames(4);
    EXPECT_FLOAT_EQ(picture.alpha(), 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(picture.alpha(), 0);
}

TEST_F(TweensTest, ColourAndAnchoredPositionReachTheirEndValues) {
    auto& badge = engine::GameObject::Create("badge").AddComponent<Badge>();
    Tweens::Color(badge, {1, 0, 0, 1}, 0.5f).SetEase(Ease::InOutQuad);
    Tweens::AnchoredPosition(
        badge, [&] { return badge.anchoredPosition; },
        [&](const glm::vec2& p) { badge.anchoredPosition = p; }, {-250, 40}, 0.25f);
    // Two frames are a quarter of the colour tween, where InOutQuad gives 0.125: green and blue
    // fall to 0.875 and alpha rises to 0.125. The position tween is half as long and linear, so it
    // is half way. These fractions are exact in binary, which allows comparing with EXPECT_EQ.
    Frames(2);
    EXPECT_EQ(badge.color(), glm::vec4(1, 0.875f, 0.875f, 0.125f));
    EXPECT_EQ(badge.anchoredPosition, glm::vec2(-125, 20));
    Frames(6);
    EXPECT_EQ(badge.color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(badge.anchoredPosition, glm::vec2(-250, 40));
}

TEST_F(TweensTest, CancelStopsTheTargetsTweensWithoutCompletingThem) {
    auto& a = engine::GameObject::Create("a");
    auto& b = engine::GameObject::Create("b");
    auto& faded = a.AddComponent<Faded>();
    std::vector<std::string> completed;
    Tweens::Move(a, {1, 0, 0}, 0.5f).OnComplete([&] { completed.push_back("a move"); });
    Tweens::Fade(faded, 0, 0.5f).OnComplete([&] { completed.push_back("a fade"); });
    Tweens::Move(b, {1, 0, 0}, 0.5f).OnComplete([&] { completed.push_back("b move"); });
    // A tween on b that is stopped by its id, to show that this leaves the move on the same object
    // running.
    const engine::TweenId value = Tweens::Value(b.AddComponent<Faded>(), 0, 1, 0.5f, [](float) {}).id();
    Frames(4);
    // Cancelling the object also stops the fade on its component. Both targets stay where frame 4
    // left them, at half way, instead of jumping to an end value.
    Tweens::Cancel(a);
    Tweens::Cancel(value);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_FALSE(Tweens::IsTweening(value));
    Frames(8);
    EXPECT_FLOAT_EQ(X(a), 0.5f);
    EXPECT_FLOAT_EQ(faded.alpha(), 0.5f);
    EXPECT_EQ(completed, std::vector<std::string>{"b move"});
}

TEST_F(TweensTest, DestroyedTargetStopsItsTweensSilently) {
    auto& crate = engine::GameObject::Create("crate");
    auto& label = engine::GameObject::Create("label");
    auto& faded = label.AddComponent<Faded>();
    bool completed = false;
    Tweens::Rotate(crate, {0, 90, 0}, 0.5f).OnComplete([&] { completed = true; });
    Tweens::Fade(faded, 0, 0.5f).OnComplete([&] { completed = true; });
    Frames(2);
    // Destroying an object has to end the tweens on it just as destroying a single component does,
    // so each way gets its own tween.
    engine::Destroy(&crate);
    engine::Destroy(&faded);  // only the component: its object lives on
    // Past the 8 frames both tweens would have needed, so a surviving one would have completed by
    // now.
    Frames(10);
    EXPECT_FALSE(completed);
    // The tweens must be gone from the list and not merely idle.
    EXPECT_EQ(Tweens::Current().activeCount(), 0u);
}

}  // namespace
