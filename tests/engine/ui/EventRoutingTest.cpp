/*
 * Plays pointer presses, drags and releases against buttons, a slider, a toggle and canvas groups,
 * and checks which control reacts. MakeButton gives a box a Button whose click listener appends
 * the name to the shared clicks list, so a test can check both who was clicked and in what order.
 * The tests call Frame() once their controls are built and before the first pointer event.
 * Screen() turns an offset from the centre into the point to touch.
 */
#include "UITestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Button;

class EventRoutingTest : public vask_test::UITest {
protected:
    std::vector<std::string> clicks;

    // The listener keeps the name as a bare pointer and reads it only when the click comes, so
    // pass a string that outlives the test body, such as a literal.
    Button& MakeButton(const char* name, glm::vec2 position, glm::vec2 size = {200, 100},
                       engine::RectTransform* parent = nullptr) {
        auto& button = Box(name, position, size, parent).gameObject().AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // (960, 540) is the middle of the 1920 by 1080 screen. The offset is added without turning y
    // over, so here positive y points down, while Box positions count y upwards. The two agree for
    // boxes placed at y 0, as those in these tests are.
    static glm::vec2 Screen(glm::vec2 fromCentre) { return glm::vec2(960, 540) + fromCentre; }
};

TEST_F(EventRoutingTest, TopMostElementGetsTheClick) {
    MakeButton("Under", {0, 0});
    MakeButton("Over", {50, 0});  // later sibling: drawn on top
    Frame();
    // Under spans x -100 to 100 and Over -50 to 150, so 40 lies in both and -80 in Under alone.
    Tap(Screen({40, 0}));   // both cover it
    Tap(Screen({-80, 0}));  // only Under
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(EventRoutingTest, CanvasGroupsBlockOrLetPointersThrough) {
    MakeButton("Button", {0, 0});
    auto& panel = Box("Panel", {0, 0}, {400, 400});  // an image over the button
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    Frame();
    Tap(Screen({0, 0}));
    EXPECT_TRUE(clicks.empty());
    // With this off, the panel no longer catches pointers, and the same tap falls through to the
    // button beneath.
    group.blocksRaycasts = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(EventRoutingTest, NonInteractableGroupKeepsItsButtonsQuietButStillBlocks) {
    auto& panel = Box("Panel", {0, 0}, {600, 400});
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    // The flag sits on the parent panel, yet it silences Inside, which has no setting of its own
    // changed.
    group.interactable = false;
    MakeButton("Inside", {0, 0}, {200, 100}, &panel);
    Frame();
    Tap(Screen({0, 0}));
    EXPECT_TRUE(clicks.empty());
    group.interactable = true;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Inside"});
}

TEST_F(EventRoutingTest, ReleaseAwayOrDragOffCancelsTheClick) {
    MakeButton("Button", {0, 0});
    Frame();
    Down(Screen({0, 0}));
    // The right edge is at x 100, so 300 is well outside and ends the press for good.
    Move(Screen({300, 0}));  // off the button
    Move(Screen({0, 0}));    // back on: still cancelled
    Up(Screen({0, 0}));
    // A press that starts elsewhere (a look drag) and ends on the button does not click it either.
    Down(Screen({500, 300}));
    Move(Screen({0, 0}));
    Up(Screen({0, 0}));
    // One check covers both gestures above, since either one would have left a name in the list.
    EXPECT_TRUE(clicks.empty());
    Down(Screen({0, 0}));
    Move(Screen({20, 10}));  // small move inside
    Up(Screen({20, 10}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(EventRoutingTest, TwoFingersPressTwoButtons) {
    MakeButton("Left", {-400, 0});
    MakeButton("Right", {400, 0});
    Frame();
    // Both fingers go down before one shared Frame(), so the presses arrive together and only the
    // pointer id tells them apart.
    input.pointerTracker().Down(1, Screen({-400, 0}));
    input.pointerTracker().Down(2, Screen({400, 0}));
    Frame();
    // The second finger lifts first, with a frame of its own, so the order of clicks follows the
    // releases and not the presses.
    input.pointerTracker().Up(2, Screen({400, 0}));
    Frame();
    input.pointerTracker().Up(1, Screen({-400, 0}));
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(EventRoutingTest, TintFollowsPressedAndDisabledStates) {
    Button& button = MakeButton("Button", {0, 0});
    Frame();
    // A reference to the live graphic, so each tint() below reads the current state.
    const engine::Graphic& image = *button.targetGraphic;
    EXPECT_EQ(image.tint(), button.colors.normal);
    Down(Screen({0, 0}));
    EXPECT_EQ(image.tint(), button.colors.pressed);
    Up(Screen({0, 0}));
    EXPECT_EQ(image.tint(), button.colors.normal);
    button.SetInteractable(false);
    EXPECT_EQ(image.tint(), button.colors.disabled);
    Tap(Screen({0, 0}));
    // The single click comes from the Down and Up pair above; the tap on the disabled button adds
    // none.
    EXPECT_EQ(clicks.size(), 1u);
    // The tint reaches the drawn vertices.
    const auto& last = draw.batches.back().vertices.front().color;
    EXPECT_FLOAT_EQ(last.a, button.colors.disabled.a);
}

TEST_F(EventRoutingTest, SliderClampsAndFollowsTheDrag) {
    auto& rt = Box("Slider", {0, 0}, {1000, 40});
    auto& slider = rt.gameObject().AddComponent<engine::Slider>();
    auto& fill = Box("Fill", {0, 0}, {0, 0}, &rt);
    slider.fillRect = &fill;
    slider.minValue = 2;
    slider.maxValue = 10;
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // Values are clamped to 2..10: 25 becomes 10 and -3 becomes 2, and listeners get the clamped
    // value.
    slider.SetValue(25);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.SetValue(-3);
    EXPECT_FLOAT_EQ(slider.value(), 2);
    slider.SetValue(2);  // no change, no call
    Frame();
    // The bar is 1000 wide, so x runs from -500 to 500. An offset of 250 is 750 / 1000 along,
    // which gives 2 + 0.75 * 8 = 8.
    Down(Screen({0, 0}));      // middle: 6
    Move(Screen({250, 200}));  // 3/4 along, even off the bar: 8
    Move(Screen({900, 0}));    // past the end: 10
    Up(Screen({900, 0}));
    EXPECT_EQ(changes, (std::vector<float>{10, 2, 6, 8, 10}));
    // The fill shows the value through its right anchor, which reaches 1 at the maximum.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);
    slider.wholeNumbers = true;
    slider.SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider.value(), 5);
}

TEST_F(EventRoutingTest, ToggleFlipsAndShowsItsCheck) {
    auto& rt = Box("Toggle", {0, 0}, {80, 80});
    auto& toggle = rt.gameObject().AddComponent<engine::Toggle>();
    auto& check = Box("Check", {0, 0}, {60, 60}, &rt);
    toggle.graphic = check.gameObject().GetComponent<engine::Graphic>();
    // The check lies over the middle of the box, so it must not take pointers itself if the taps
    // are to land on the toggle.
    check.gameObject().GetComponent<engine::Graphic>()->raycastTarget = false;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Frame();
    Tap(Screen({0, 0}));
    // A new toggle starts on, so the first tap turns it off and the first recorded change is
    // false.
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic->enabled());
    Tap(Screen({0, 0}));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle.graphic->enabled());
}

}  // namespace
