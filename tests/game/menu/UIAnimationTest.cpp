// The UI animation helpers: the intro animator's default run and its repetition, the coin burst
// without a result screen, the switching panel and the task bar's filling.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/menu/CoinAnim.h"
#include "game/menu/Panel.h"
#include "game/menu/UIAnimator.h"
#include "game/menu/UI_fillbar.h"

using engine::GameObject;

namespace {

// Runs four UI helpers frame by frame and reads what they leave on images and objects. The fixture
// supplies tweens and a UI system with one canvas, on which Element creates the pieces. The
// animator, the coin burst and the panel react to being shown, so they are added to a hidden
// element, wired and only then activated. The fill bar starts on explicit calls instead. From
// there the tests let time pass and compare alpha, active states, listener calls and fill amounts.
class Animated : public vask::test::TestEngine {
public:
    Animated() {
        engine().AddKit<engine::Tweens>(std::make_unique<engine::Tweens>());
        engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>()).SetScreenSize({1920, 1080});
        canvas = &engine::UISystem::CreateCanvas("Canvas");
    }
    GameObject& Element(const char* name) {
        return engine::UISystem::CreateElement(name, *canvas).gameObject();
    }

    engine::RectTransform* canvas;
};

}  // namespace

TEST(UIAnimator, ByDefaultItFadesInAndOutEveryFiveSecondsUntilHiddenAndStartsOverWhenShownAgain) {
    Animated ui;
    GameObject& element = ui.Element("Badge");
    auto& image = element.AddComponent<engine::Image>();
    element.SetActive(false);
    element.AddComponent<UICustomAnimator::UIAnimator>();
    element.SetActive(true);
    ui.Step();
    EXPECT_FLOAT_EQ(image.color.a, 0) << "the start state";
    ui.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(image.color.a, 0) << "still in its 1 s delay";
    // The brightest frame is searched for, since the fade need not be complete on any frame known
    // beforehand.
    float peak = 0;
    for (int frame = 0; frame < 40; ++frame) {  // the half-second fade in and most of the way out
        ui.Step();
        peak = std::max(peak, image.color.a);
    }
    EXPECT_GT(peak, 0.95f);
    ui.StepSeconds(0.45);
    EXPECT_LT(image.color.a, 0.05f) << "and back out";
    EXPECT_FLOAT_EQ(element.GetComponent<engine::RectTransform>()->anchoredPosition.x, 0)
        << "0 to 0: no move";
    ui.StepSeconds(4.3);  // the second run, 5 s after the first
    EXPECT_GT(image.color.a, 0.3f);

    element.SetActive(false);
    // A value set by hand as a marker: any further write by the animator would replace it. The 6 s
    // that follow are longer than the 5 s between runs, so a repeat would have been due.
    image.color.a = 0.7f;
    ui.StepSeconds(6);
    EXPECT_FLOAT_EQ(image.color.a, 0.7f) << "hidden, it does not repeat";
    element.SetActive(true);
    ui.Step();
    EXPECT_FLOAT_EQ(image.color.a, 0) << "shown again, it starts over";
}

TEST(CoinAnim, WithoutAResultScreenTheCoinsFlyToTheCounterAndHide) {
    Animated ui;
    GameObject& burst = ui.Element("Burst");
    burst.SetActive(false);
    auto& coins = burst.AddComponent<CoinAnim>();
    // The target the coins fly to; no result screen is set, so the burst has to manage with this
    // alone.
    coins.upperCoinPos = ui.Element("Counter").GetComponent<engine::RectTransform>();
    // The coins are the direct children of the burst, which is also how the checks below reach
    // them.
    for (int i = 0; i < 4; ++i)
        engine::UISystem::CreateElement("Coin", *burst.GetComponent<engine::RectTransform>());
    burst.SetActive(true);
    ui.Step();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(burst.transform().GetChild(i)->gameObject().activeSelf());
    ui.StepSeconds(1.2);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(burst.transform().GetChild(i)->gameObject().activeSelf());
}

TEST(Panel, ShowingAndHidingItSwitchesItsListsAndCallsItsListeners) {
    Animated ui;
    GameObject& panel = ui.Element("Panel");
    panel.SetActive(false);
    GameObject& shownWith = ui.Element("ShownWith");
    GameObject& hiddenWith = ui.Element("HiddenWith");
    shownWith.SetActive(false);
    auto& lists = panel.AddComponent<Panel>();
    lists.OnEnablesOn.emplace_back(&shownWith);
    lists.OnEnablesOff.emplace_back(&hiddenWith);
    lists.OnEnablesOff.emplace_back(nullptr);  // a missing entry is skipped
    lists.OnDisablesOn.emplace_back(&hiddenWith);
    int calls = 0;
    lists.OnEnablecall.emplace_back([&calls] { ++calls; });
    // Checked without stepping a frame, so the lists and listeners must run within SetActive
    // itself.
    panel.SetActive(true);
    EXPECT_TRUE(shownWith.activeSelf());
    EXPECT_FALSE(hiddenWith.activeSelf());
    EXPECT_EQ(calls, 1);
    panel.SetActive(false);
    // One object can stand in both kinds of list: switched off with the panel's showing, it comes
    // back on with its hiding.
    EXPECT_TRUE(hiddenWith.activeSelf());
}

TEST(UI_fillbar, FillsInTwoSecondsAndTwiceAsFastWhenStartedTwice) {
    Animated ui;
    GameObject& bars = ui.Element("Bars");
    auto& fill = bars.AddComponent<storyModeAlt::UI_fillbar>();
    GameObject& task = ui.Element("Task");
    task.transform().SetParent(&bars.transform());
    auto& image = engine::UISystem::CreateElement("Fill", *task.GetComponent<engine::RectTransform>())
                      .gameObject()
                      .AddComponent<engine::Image>();
    // Only the task is registered; the image to be filled is a child below it.
    fill.tasks.emplace_back(&task);
    ui.Step();
    fill.SetUI(0, 5, true);
    ui.StepSeconds(1);
    // One routine adds 0.5 per second; the tolerance leaves room for a frame more or less.
    EXPECT_NEAR(image.fillAmount, 0.5f, 0.02f);
    fill.SetUI(0, 5, true);
    // With the first routine still running, the two new ones make three at 0.5 each. The missing
    // half is then filled in a third of a second, and the fill must stop at exactly 1 during the
    // rest.
    fill.ShowUI();
    ui.StepSeconds(1);
    EXPECT_FLOAT_EQ(image.fillAmount, 1) << "two more routines: 1.5 per second";
}
