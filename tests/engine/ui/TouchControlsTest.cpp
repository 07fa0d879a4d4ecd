/*
 * Touches an on-screen stick, a look zone and a fire button, and reads the outcome through
 * engine::Input as the game would. SetUp builds the three controls and runs a frame before any
 * test touches them. A touch changes the control at once, but the axes and buttons of Input are
 * read only after a further Frame(). Tests that need several fingers kept apart pass a pointer id.
 */
#include "UITestFixture.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchButtonAnimator.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchLookZone.h"

namespace {

using engine::Input;

class TouchControlsTest : public vask_test::UITest {
protected:
    engine::TouchJoystick* stick = nullptr;
    engine::TouchButton* fire = nullptr;

    void SetUp() override {
        // Covers x 960 to 1920. The fire button lies inside this area and is added later, so a
        // press that starts on it goes to the button.
        auto& look = Box("Look", {480, 0}, {960, 1080});  // right half
        look.gameObject().AddComponent<engine::TouchLookZone>();
        auto& base = Box("Stick", {-600, -200}, {300, 300});
        stick = &base.gameObject().AddComponent<engine::TouchJoystick>();
        stick->radius = 100;
        stick->knob = &Box("Knob", {0, 0}, {120, 120}, &base);
        auto& fireRt = Box("Fire", {700, -300}, {200, 200});
        fire = &fireRt.gameObject().AddComponent<engine::TouchButton>();
        fireRt.gameObject().AddComponent<engine::TouchButtonAnimator>();
        Frame();
    }
    // Box positions count y upwards and screen points downwards, so y is turned over here and the
    // same numbers can be used for placing a control and touching it.
    static glm::vec2 Screen(glm::vec2 fromCentre) {
        return glm::vec2(960, 540) + fromCentre * glm::vec2(1, -1);
    }
};

TEST_F(TouchControlsTest, JoystickOffsetIsTheMoveAxesClampedToItsRadius) {
    // The offset is added after the conversion, so it is in screen pixels: 50 of the 100 radius
    // gives 0.5.
    Down(Screen({-600, -200}) + glm::vec2(50, 0));  // half the radius to the right
    Frame();  // the game reads the touch input one frame after the UI saw it
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    Move(Screen({-600, -200}) + glm::vec2(0, -300));  // far up: clamped to 1
    Frame();
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-4f);
    // The finger went 300 away but the knob stops at the radius. Its y is positive because
    // anchored positions count upwards.
    EXPECT_EQ(stick->knob->anchoredPosition, glm::vec2(0, 100));
    Up(Screen({-600, 100}));
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchControlsTest, LookDragIsTwentyReferencePixelsPerUnitAndNeverPressesButtons) {
    draw.size = {960, 540};  // half scale: 10 screen pixels per unit
    Frame();
    const glm::vec2 start(600, 200);
    Down(start, 3);
    Move(start + glm::vec2(30, 20), 3);  // passes the drag threshold: the whole move counts
    Frame();
    // 30 px right is 30 / 10 = 3 units, and 20 px down is -2, since looking down is negative.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -2.0f, 1e-4f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // no movement, no look
    // At half scale the button's centre is (480 + 350, 270 + 150). The drag began in the look zone
    // and stays with it, so the button neither goes down nor clicks.
    Move(glm::vec2(830, 420), 3);                // over the fire button
    Up(glm::vec2(830, 420), 3);
    Frame();
    EXPECT_FALSE(fire->held());
    EXPECT_FALSE(Input::GetButton("Fire1"));
}

TEST_F(TouchControlsTest, FireButtonHoldsFire1AndItsAnimatorFades) {
    auto& animator = *fire->gameObject().GetComponent<engine::TouchButtonAnimator>();
    animator.SetNeutralColor({1, 0.5f, 0, 1});
    Down(Screen({700, -300}), 5);
    EXPECT_TRUE(fire->held());
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    // Ten frames are enough for the fade to come within 0.001 of its target colour.
    for (int i = 0; i < 10; ++i) Frame();
    const auto& image = *fire->gameObject().GetComponent<engine::Graphic>();
    EXPECT_NEAR(image.color.a, animator.pressedColor.a, 1e-3f);
    Up(Screen({700, -300}), 5);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    // Green was set to 0.5 in the neutral colour, so this shows that the fade returns to the
    // colour given by SetNeutralColor.
    EXPECT_NEAR(image.color.g, 0.5f, 1e-3f);
}

}  // namespace
