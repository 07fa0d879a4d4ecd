// Keyboard and gamepad play of the UI: the focus moves to the nearest pressable control in the
// direction pressed, Enter or A presses it, Esc or B runs the top-most back action.
#include <gtest/gtest.h>

#include <utility>

#include "UITestFixture.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace {

/// Opens a panel from within the frame of an Esc press, as a pause key does.
struct OpenOnEscape : engine::Component {
    // Becomes null on the first Escape, so later presses leave the panel alone.
    engine::GameObject* target = nullptr;
    void Update() override {
        if (target && engine::Input::GetKeyDown(engine::Key::Escape))
            std::exchange(target, nullptr)->SetActive(true);
    }
};

class FocusNavigation : public vask_test::UITest {
protected:
    // Clicks are counted through the caller's pointer, so the int must live as long as the button
    // can be pressed.
    engine::Button& AddButton(const char* name, glm::vec2 at, int* clicks,
                              engine::RectTransform* parent = nullptr) {
        engine::RectTransform& rt = Box(name, at, {200, 100}, parent);
        auto& button = rt.gameObject().AddComponent<engine::Button>();
        button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    // One frame with the key down and one with it up. Without the second frame, two calls in a row
    // for the same key would not be clearly separate presses.
    void Key(engine::Key key) {
        input.keyboard().OnKey(key, true);
        Frame();
        input.keyboard().OnKey(key, false);
        Frame();
    }
    // Same down and up rhythm as Key(), for the gamepad, so tests can mix the two freely.
    void Pad(engine::GamepadButton button) {
        input.gamepad().OnButton(button, true);
        Frame();
        input.gamepad().OnButton(button, false);
        Frame();
    }
    engine::Selectable* focused() { return ui.navigator().focused(); }
};

TEST_F(FocusNavigation, ArrowsMoveToTheNearestControlThatWayAndEnterPressesIt) {
    int left = 0, middle = 0, right = 0, below = 0;
    engine::Button& a = AddButton("Left", {-300, 200}, &left);
    engine::Button& b = AddButton("Middle", {0, 200}, &middle);
    engine::Button& c = AddButton("Right", {300, 200}, &right);
    // Lies 280 to the left of Right and 300 lower, so the Down press from there must accept a
    // control that is not straight below.
    engine::Button& d = AddButton("Below", {20, -100}, &below);
    Frame();
    Key(engine::Key::Down);  // the first key only shows the ring, on the first control in reading order
    EXPECT_EQ(focused(), &a);
    EXPECT_TRUE(ui.navigator().ringShown());
    Key(engine::Key::Right);
    EXPECT_EQ(focused(), &b);
    Pad(engine::GamepadButton::DPadRight);
    EXPECT_EQ(focused(), &c);
    Key(engine::Key::Right);
    EXPECT_EQ(focused(), &c) << "nothing further right";
    Key(engine::Key::Down);
    EXPECT_EQ(focused(), &d);
    Key(engine::Key::Return);
    Pad(engine::GamepadButton::A);
    // Return and the pad's A each press the focused button once.
    EXPECT_EQ(below, 2);
    EXPECT_EQ(left + middle + right, 0);
}

TEST_F(FocusNavigation, OnlyWhatAFingerCouldPressTakesTheFocus) {
    int under = 0, over = 0, off = 0;
    AddButton("Under", {0, 0}, &under);
    // Covers the whole screen and is added after Under, so a finger could no longer touch that
    // button. The two buttons made next are its children and lie on top of it.
    engine::RectTransform& overlay = Box("Overlay", {0, 0}, {1920, 1080});
    engine::Button& top = AddButton("OnOverlay", {0, 300}, &over, &overlay);
    engine::Button& disabled = AddButton("Disabled", {0, -300}, &off, &overlay);
    disabled.SetInteractable(false);
    Frame();
    // Under drops out because it is covered and Disabled because it is not interactable, which
    // leaves one entry.
    const std::vector<engine::Selectable*> reach = ui.navigator().Reachable(ui);
    ASSERT_EQ(reach.size(), 1u);
    EXPECT_EQ(reach[0], &top) << "covered and disabled controls are out of reach";
}

TEST_F(FocusNavigation, APointerPressHidesTheRingUntilTheNextKey) {
    int clicks = 0;
    engine::Button& a = AddButton("A", {-300, 0}, &clicks);
    AddButton("B", {300, 0}, &clicks);
    Frame();
    Key(engine::Key::Right);
    EXPECT_EQ(focused(), &a);
    // A raw screen point near the top left corner, outside both buttons. It shows that the press
    // itself hides the ring, with no control being hit.
    Tap({100, 100});
    EXPECT_FALSE(ui.navigator().ringShown());
    // If this key also moved the focus, it would land on B.
    Key(engine::Key::Right);
    EXPECT_EQ(focused(), &a) << "the first key brings the ring back where it was";
    EXPECT_TRUE(ui.navigator().ringShown());
}

TEST_F(FocusNavigation, BackRunsTheLastOpenedPanelsActionButNotOnTheFrameItOpened) {
    std::vector<std::string> backs;
    engine::RectTransform& first = Box("First", {0, 0}, {400, 400});
    // Each handler hides its own panel, which takes its back action out of play until the panel is
    // activated again.
    first.gameObject().AddComponent<engine::BackAction>().onBack = [&] {
        backs.push_back("first");
        first.gameObject().SetActive(false);
    };
    engine::RectTransform& second = Box("Second", {0, 0}, {300, 300});
    // Hidden before its back action is added, so that action first becomes enabled when the opener
    // shows the panel.
    second.gameObject().SetActive(false);
    second.gameObject().AddComponent<engine::BackAction>().onBack = [&] {
        backs.push_back("second");
        second.gameObject().SetActive(false);
    };
    // The opener watches the same Escape press that drives the back actions, which sets up the
    // clash this test is about.
    engine::GameObject::Create("Opener").AddComponent<OpenOnEscape>().target = &second.gameObject();
    Frame();
    Key(engine::Key::Escape);  // opens Second in its own frame
    EXPECT_EQ(backs, std::vector<std::string>{"first"}) << "the panel opened this frame waits";
    // Second is still open here. Activating First again puts it on top, although Second was
    // created later.
    first.gameObject().SetActive(true);
    Frame();
    Pad(engine::GamepadButton::B);
    EXPECT_EQ(backs, (std::vector<std::string>{"first", "first"}))
        << "the latest enabled back action is on top: First was enabled last";
    // First hid itself on the B press, so Second is the one left. The opener's target is already
    // null and plays no part.
    Key(engine::Key::Escape);
    EXPECT_EQ(backs.back(), "second");
}

TEST_F(FocusNavigation, ASliderTakesLeftAndRightAndUpDownMoveOn) {
    engine::RectTransform& rt = Box("Slider", {0, 100}, {400, 80});
    auto& slider = rt.gameObject().AddComponent<engine::Slider>();
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.SetValueWithoutNotify(50);
    int clicks = 0;
    engine::Button& below = AddButton("Below", {0, -150}, &clicks);
    Frame();
    // As the first key it only shows the ring, on the slider because that is the higher of the two
    // controls.
    Key(engine::Key::Up);
    ASSERT_EQ(focused(), &slider);
    // One press is worth 5 on this 0..100 range: 50 goes to 55, and the two Left presses below
    // bring it to 45. The focus stays on the slider meanwhile.
    Key(engine::Key::Right);
    EXPECT_FLOAT_EQ(slider.value(), 55);
    Key(engine::Key::Left);
    Key(engine::Key::Left);
    EXPECT_FLOAT_EQ(slider.value(), 45);
    // The slider uses only the horizontal keys, so a vertical one is free to move the focus.
    Key(engine::Key::Down);
    EXPECT_EQ(focused(), &below);
}

TEST_F(FocusNavigation, ARowScrolledOutOfItsListIsReachedAndScrolledIntoView) {
    engine::RectTransform& view = Box("View", {0, 0}, {400, 300});
    view.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = engine::UISystem::CreateElement("Content", view);
    // Anchored along the view's top edge with the pivot at the top left, so the content hangs from
    // the top and grows downwards as rows are stacked.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0, 1};
    content.gameObject().AddComponent<engine::LayoutGroup>();
    scroll.content = &content;
    int clicks = 0;
    std::vector<engine::Button*> rows;
    for (int i = 0; i < 8; ++i) {
        engine::RectTransform& row = engine::UISystem::CreateElement("Row" + std::to_string(i), content);
        // Each row is 100 high, so at most three of the eight fit in the 300 high view.
        row.Place({0, 1}, {0, 0}, {0, 100});
        row.gameObject().AddComponent<engine::Image>();
        auto& button = row.gameObject().AddComponent<engine::Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        rows.push_back(&button);
    }
    Frame();
    Key(engine::Key::Down);
    // The first key shows the ring on the top row, so the five presses below end on row 5.
    ASSERT_EQ(focused(), rows[0]);
    for (int i = 0; i < 5; ++i) Key(engine::Key::Down);
    EXPECT_EQ(focused(), rows[5]);
    // Row 5 starts outside the view, so its rectangle can lie within the view only if moving the
    // focus also scrolled the list.
    const engine::UIRect shown = rows[5]->GetComponent<engine::RectTransform>()->screenRect();
    const engine::UIRect viewRect = view.screenRect();
    // Half a pixel of slack at both ends keeps rounding from failing the test.
    EXPECT_GE(shown.min.y, viewRect.min.y - 0.5f);
    EXPECT_LE(shown.max.y, viewRect.max.y + 0.5f) << "scrolled so the focused row shows whole";
    // The counter is shared by all rows, so 1 means a single press went through after the
    // scrolling.
    Key(engine::Key::Return);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
