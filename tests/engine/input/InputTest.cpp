/*
 * Feeds made-up device events into the input kit, runs a frame and reads the result through the
 * static calls that game code uses. Events gather between frames, and RunFrame turns them into
 * held states, one-frame edges and axis values, so an event has to be sent before the frame that
 * should show it. The later tests load key bindings from text or files and check that a bad entry
 * is reported while the rest still applies. Error texts are read from a LogCapture, which must
 * exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::VirtualAxis;
using engine::VirtualButton;

class InputTest : public ::testing::Test {
protected:
    // The fixed frame length lets per-second rates be checked as a value for one frame.
    engine::Engine engine{engine::EngineConfig{.dataDir = ".", .seed = 1, .fixedFrameDelta = 1.0 / 60}};
    // Has to be declared after engine, which its initialiser uses. The unique_ptr hands the kit
    // over to the engine, and this is only a reference to it.
    Input& input = engine.AddKit<Input>(std::make_unique<Input>());

    /// Run a frame and record (held, down, up) of a button by name as the game sees it in Update.
    std::tuple<bool, bool, bool> Frame(const char* button) {
        engine.RunFrame();
        return {Input::GetButton(button), Input::GetButtonDown(button), Input::GetButtonUp(button)};
    }
};

using Edges = std::tuple<bool, bool, bool>;

TEST_F(InputTest, ScriptedButtonHasOneDownAndOneUpEdge) {
    input.scripted().SetButton(VirtualButton::Jump, true);
    EXPECT_EQ(Frame("Jump"), Edges(true, true, false));
    // The scripted state stays set until it is changed, but the down edge belongs to the first
    // frame alone.
    EXPECT_EQ(Frame("Jump"), Edges(true, false, false));
    input.scripted().SetButton(VirtualButton::Jump, false);
    EXPECT_EQ(Frame("Jump"), Edges(false, false, true));
    EXPECT_EQ(Frame("Jump"), Edges(false, false, false));
}

TEST_F(InputTest, TapBetweenFramesIsHeldForOneFrame) {
    input.scripted().Tap(VirtualButton::Fire1);
    // Press and release both came before this frame. The button still reads as held once, and its
    // up edge moves to the next frame.
    EXPECT_EQ(Frame("Fire1"), Edges(true, true, false));
    EXPECT_EQ(Frame("Fire1"), Edges(false, false, true));
}

TEST_F(InputTest, ReleaseAfterLongHoldIsNotAnExtraFrame) {
    input.scripted().SetButton(VirtualButton::Aim, true);
    Frame("Aim");
    input.scripted().SetButton(VirtualButton::Aim, false);
    // An earlier frame has already shown this press, so the release appears at once and isn't
    // stretched as a tap is.
    EXPECT_EQ(Frame("Aim"), Edges(false, false, true));
}

TEST_F(InputTest, KeysDriveBoundButtonsAndAxes) {
    input.keyboard().OnKey(Key::W, true);
    input.keyboard().OnKey(Key::A, true);
    input.keyboard().OnKey(Key::D, true);
    input.keyboard().OnKey(Key::Space, true);
    input.keyboard().OnKey(Key::Space, false);  // pressed and released before the frame
    input.scripted().SetAxis(VirtualAxis::Vertical, 0.5f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);  // 1 + 0.5 clamped
    // A and D are both held, and their -1 and +1 cancel out.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    // A quick press reads differently for a raw key and a bound button: the key is already up in
    // this frame, while Jump gets its up edge one frame later.
    EXPECT_FALSE(Input::GetKey(Key::Space));
    engine.RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
}

TEST_F(InputTest, MouseLookIsTenPixelsPerUnitWithYUp) {
    input.keyboardMouse().OnMouseMotion({25, 10});
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.5f);
    // Mouse motion counts y downwards, so 10 pixels give -10 / 10 = -1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    engine.RunFrame();
    // Motion is an amount for one frame, so without new events it drops back to 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, FocusLossReleasesKeys) {
    input.keyboard().OnKey(Key::R, true);
    engine.RunFrame();
    ASSERT_TRUE(Input::GetButton("Reload"));
    // A key let go while another window has the focus may send no event here, so the loss of focus
    // has to count as the release.
    input.OnFocusChanged(false);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetButtonUp("Reload"));
    EXPECT_TRUE(Input::GetKeyUp(Key::R));
}

TEST_F(InputTest, UnknownNameReadsZeroAndLogsOnce) {
    engine::LogCapture log;
    engine.RunFrame();
    EXPECT_EQ(Input::GetAxis("Mouse Z"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Mouse Z"));
    // Two different getters asked for the same unknown name and share one error, so asking every
    // frame doesn't fill the log.
    EXPECT_EQ(log.CountErrors(), 1);
}

TEST_F(InputTest, GamepadStickHasDeadZoneAndLookIsARate) {
    // 0.15 lies inside the dead zone and gives exactly 0, not a small drift.
    input.gamepad().OnAxis(engine::GamepadAxis::LeftX, 0.15f);
    engine.RunFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    input.gamepad().OnAxis(engine::GamepadAxis::LeftX, 0);
    input.gamepad().OnAxis(engine::GamepadAxis::LeftY, -1.0f);  // stick pushed away: forward
    input.gamepad().OnAxis(engine::GamepadAxis::RightX, 1.0f);
    input.gamepad().OnAxis(engine::GamepadAxis::RightTrigger, 0.9f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // A held stick turns at a speed, so its value is scaled by the 1/60 s frame, whereas mouse
    // motion is a distance and is not.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), engine::GamepadSource::kLookUnitsPerSecond / 60, 1e-4);
    // The trigger is an analogue axis, but at 0.9 it counts as a pressed button.
    EXPECT_TRUE(Input::GetButton("Fire1"));
}

TEST_F(InputTest, BindingsFileRebindsAndReportsBadEntries) {
    const auto path = std::filesystem::temp_directory_path() / "vask_input_bindings.json";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // LoadBindings reads it.
    std::ofstream(path) << R"({"buttons": {"Jump": ["J"], "Reload": ["NoSuchKey"], "Dance": ["K"]},
                              "mouseSensitivity": 2})";
    engine::LogCapture log;
    input.LoadBindings(path.string());
    EXPECT_TRUE(log.ContainsError("buttons.Reload has an unknown key \"NoSuchKey\""));
    EXPECT_TRUE(log.ContainsError("unknown button \"Dance\""));
    // The two bad entries above must not stop the valid ones in the same file from taking effect.
    input.keyboard().OnKey(Key::J, true);
    input.keyboard().OnKey(Key::G, true);  // untouched default: grenade
    input.keyboardMouse().OnMouseMotion({10, 0});
    engine.RunFrame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetButton("ThrowGrenade"));
    // 10 pixels / 10 * sensitivity 2 = 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);

    const auto saved = std::filesystem::temp_directory_path() / "vask_input_saved.json";
    ASSERT_TRUE(input.keyboardMouse().bindings().Save(saved.string()));
    const auto reloaded = engine::InputBindings::Load(saved.string());
    // J has replaced the default key and was not added to it, and that survives saving and
    // loading.
    EXPECT_EQ(reloaded.keys(VirtualButton::Jump), std::vector<Key>{Key::J});
    EXPECT_FLOAT_EQ(reloaded.mouseSensitivity, 2.0f);
    std::filesystem::remove(path);
    std::filesystem::remove(saved);
}

TEST(InputBindings, ABadKeyNameDropsOnlyThatKey) {
    engine::LogCapture log;
    const auto b = engine::InputBindings::Parse(
        R"({"buttons": {"Jump": ["Spacebar"], "Reload": ["T", "Nope"], "Aim": []}})", "input.json");
    EXPECT_EQ(b.keys(VirtualButton::Jump), std::vector<Key>{Key::Space}) << "a lone typo keeps the default";
    EXPECT_TRUE(log.ContainsError("buttons.Jump names no known key"));
    // One good name is enough to replace the default list; the unknown one beside it is dropped.
    EXPECT_EQ(b.keys(VirtualButton::Reload), std::vector<Key>{Key::T});
    EXPECT_TRUE(b.keys(VirtualButton::Aim).empty()) << "an empty list unbinds on purpose";

    engine::LogCapture longName;
    // The bad name is 5000 letters long, and the message must quote just its start, followed by
    // dots.
    engine::InputBindings::Parse(R"({"buttons": {"Jump": [")" + std::string(5000, 'x') + R"("]}})", "input.json");
    EXPECT_TRUE(longName.ContainsError("unknown key \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""));
}

TEST(InputBindings, AFolderInPlaceOfTheFileKeepsTheDefaults) {
    // The last part of the path is made a folder too, so the name exists but can't be read as a
    // file.
    const auto dir = std::filesystem::temp_directory_path() / "vask_input_folder" / "input.json";
    std::filesystem::create_directories(dir);
    engine::LogCapture log;
    const auto b = engine::InputBindings::Load(dir.string());
    EXPECT_TRUE(log.ContainsError("input.json: is a folder, not a file; using the default input bindings"));
    EXPECT_EQ(b.keys(VirtualButton::Jump), std::vector<Key>{Key::Space});
    // Removes the wrapping folder as well, so the test leaves nothing behind.
    std::filesystem::remove_all(dir.parent_path());
}

TEST(InputBindings, TemplateReadsBackAsTheDefaultsAndListsEveryKey) {
    const std::string text = engine::InputBindings::Template();
    engine::LogCapture log;
    const auto b = engine::InputBindings::Parse(text, "template");
    EXPECT_EQ(log.CountErrors(), 0);
    const auto defaults = engine::InputBindings::Defaults();
    // Compares the key lists button by button, so a template line with a missing key or another
    // order would fail.
    for (int i = 0; i < engine::kButtonCount; ++i) EXPECT_EQ(b.buttons[i], defaults.buttons[i]);
    EXPECT_NE(text.find("\"MouseRight\""), std::string::npos);
    EXPECT_NE(text.find("\"F12\""), std::string::npos);
}

TEST(InputBindings, BadSettingsKeepTheirDefaultsInsteadOfFailing) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Some of these are valid JSON with an unusable value: -3 is negative, 1e300 is beyond the
    // float limit of about 3.4e38, and 1 is a number where a boolean is needed.
    const Case cases[] = {
        {R"({"mouseSensitivity": "fast"})", "mouseSensitivity must be a number"},
        {R"({"mouseSensitivity": -3})", "mouseSensitivity must be a number"},
        {R"({"mouseSensitivity": 1e300})", "mouseSensitivity must be a number"},
        {R"({"invertMouseY": 1})", "invertMouseY must be true or false"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"buttons": {"Jump": [[[[["Space"]]]]]}})", "nested deeper than"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const auto b = engine::InputBindings::Parse(c.text, "input.json");
        EXPECT_TRUE(log.ContainsError(c.error)) << c.text;
        // Both settings are checked for each text, including those it doesn't mention.
        EXPECT_FLOAT_EQ(b.mouseSensitivity, 1.0f) << c.text;
        EXPECT_FALSE(b.invertMouseY) << c.text;
    }
}

TEST_F(InputTest, PointersKeepTheirEdgesForOneFrame) {
    auto& pointers = input.pointerTracker();
    pointers.Move(engine::PointerTracker::kMouseId, {5, 5});
    pointers.Down(7, {100, 200});
    pointers.Move(7, {110, 190});
    pointers.Down(8, {300, 300});
    pointers.Up(8, {300, 300});  // a quick tap
    engine.RunFrame();
    ASSERT_EQ(Input::pointers().size(), 3u);
    const auto* finger = pointers.Find(7);
    EXPECT_TRUE(finger->down && finger->pressed);
    // (110, 190) - (100, 200): movement after the touch began counts within the same frame.
    EXPECT_EQ(finger->delta, glm::vec2(10, -10));
    const auto* tap = pointers.Find(8);
    // The finger was lifted before any frame ran, yet it stays listed for one frame with both
    // edges set.
    EXPECT_TRUE(tap->pressed && tap->released && !tap->down);
    engine.RunFrame();
    EXPECT_EQ(pointers.Find(8), nullptr);
    EXPECT_FALSE(pointers.Find(7)->pressed);
    EXPECT_EQ(pointers.Find(7)->delta, glm::vec2(0, 0));
    // A lifted finger leaves the list, but the mouse stays in it without being pressed.
    EXPECT_NE(pointers.Find(engine::PointerTracker::kMouseId), nullptr);
}

}  // namespace
