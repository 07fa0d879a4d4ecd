/*
 * Builds the settings panel by laying out rows and tying each one's controls to a setting.
 * BuildSettingsPanel makes the frame, puts a SettingsScreen on its root, then fills two scrolling
 * columns. The row helpers create a slider, switch or stepper with neutral contents and hand it to
 * the screen's matching Bind call. This code holds no setting values itself, so adding a setting
 * here means adding one row with its Setting id.
 */
#include "content/scenes/SettingsPanel.h"

#include "content/scenes/PanelFrame.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/menu/SettingsScreen.h"

namespace content {
namespace {

using namespace widgets;
using Setting = SettingsScreen::Setting;

constexpr float kRow = 118;  // a row of 7 mm and more on a phone, its controls 100 units tall
constexpr float kControl = 100;

/// A column of rows over half of the card, scrolling when it holds more than the card shows.
RectTransform& Column(RectTransform& card, const char* name, bool right) {
    // The anchors stretch the view over one half of the card, so sizeDelta is what is taken off:
    // 80 in width and 200 in height. Moving it down by 70 turns the even 100 above and below into
    // 170 above, clear of the title, and 30 below.
    RectTransform& view = engine::UISystem::CreateElement(name, card);
    view.anchorMin = {right ? 0.5f : 0, 0};
    view.anchorMax = {right ? 1 : 0.5f, 1};
    view.pivot = {0.5f, 0.5f};
    view.sizeDelta = {-80, -200};
    view.anchoredPosition = {0, -70};
    // Returns the list inside the scrolling view, not the view itself; headers and rows must go
    // into that list to scroll.
    return AddScrollList(view, 12);
}

void Header(RectTransform& list, const char* text) {
    // Its height is 64 against kRow's 118, so a heading takes about half the room of a row.
    RectTransform& row = Element(text, list, kTopLeft, {0, 0}, {0, 64});
    Label(Element("Caption", row, {0, 0.5f}, {12, 0}, {600, 60}), text,
          {.size = 30, .color = palette::kAccent, .style = FontStyle::Bold});
}

/// A raised row named by its caption, the caption on its left.
RectTransform& Row(RectTransform& list, const char* caption) {
    RectTransform& row = Element(caption, list, kTopLeft, {0, 0}, {0, kRow});
    AddPanel(row, palette::kRaised, 18);
    Label(Element("Caption", row, {0, 0.5f}, {28, 0}, {420, kControl}), caption, {.size = 32});
    return row;
}

// The slider's limits come from the SettingsScreen, so they are kept in one place. It starts at
// the minimum simply to be within range, with an empty value text; both are then handed to
// BindSlider.
void SliderRow(RectTransform& list, SettingsScreen& screen, const char* caption, Setting setting) {
    RectTransform& row = Row(list, caption);
    const SettingsScreen::Range range = SettingsScreen::SliderRange(setting);
    // Offsets count from the row's right edge. The value fills 24 to 144 and the slider starts at
    // 160, which leaves a gap of 16; widening one means moving the other.
    engine::Slider& slider = AddSlider(Element("Slider", row, {1, 0.5f}, {-160, 0}, {300, kControl}),
                                       range.min, range.max, range.min);
    engine::Text& value = Label(Element("Value", row, {1, 0.5f}, {-24, 0}, {120, kControl}), "",
                                {.size = 32, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight});
    screen.BindSlider(setting, slider, value);
}

void ToggleRow(RectTransform& list, SettingsScreen& screen, const char* caption, Setting setting) {
    RectTransform& row = Row(list, caption);
    // Built in the off position; that says nothing about the stored setting.
    screen.BindToggle(setting, AddSwitch(Element("Switch", row, {1, 0.5f}, {-32, 0}, {116, 60}), false));
}

void StepperRow(RectTransform& list, SettingsScreen& screen, const char* caption, Setting setting) {
    RectTransform& row = Row(list, caption);
    // From the right edge, "+" covers 20 to 116, the name 124 to 364 and "-" 372 to 468, with gaps
    // of 8 between them. A longer name needs the "-" button moved too.
    engine::Button& lower =
        AddButton(Element("Lower", row, {1, 0.5f}, {-372, 0}, {96, 96}), "-", palette::kPanel);
    engine::Text& name = Label(Element("Name", row, {1, 0.5f}, {-124, 0}, {240, kControl}), "",
                               {.size = 30, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    engine::Button& raise =
        AddButton(Element("Raise", row, {1, 0.5f}, {-20, 0}, {96, 96}), "+", palette::kPanel);
    screen.BindStepper(setting, name, lower, raise);
}

// Rows appear in the order of these calls, so a row belongs to the heading added last before it.
void LeftColumn(RectTransform& card, SettingsScreen& screen) {
    RectTransform& list = Column(card, "Audio and controls", false);
    Header(list, "AUDIO");
    SliderRow(list, screen, "Music volume", Setting::MusicVolume);
    SliderRow(list, screen, "Effects volume", Setting::EffectsVolume);
    Header(list, "CONTROLS");
    SliderRow(list, screen, "Look speed X", Setting::LookX);
    SliderRow(list, screen, "Look speed Y", Setting::LookY);
    SliderRow(list, screen, "Aiming look speed", Setting::AimSensitivity);
    ToggleRow(list, screen, "Invert Y", Setting::InvertY);
    ToggleRow(list, screen, "Auto fire", Setting::AutoFire);
    ToggleRow(list, screen, "Touch controls", Setting::TouchControls);
    SliderRow(list, screen, "Touch size", Setting::TouchSize);
    SliderRow(list, screen, "Touch opacity", Setting::TouchOpacity);
}

void RightColumn(RectTransform& card, SettingsScreen& screen) {
    RectTransform& list = Column(card, "Video and more", true);
    Header(list, "VIDEO");
    SliderRow(list, screen, "Field of view", Setting::FieldOfView);
    StepperRow(list, screen, "Graphics quality", Setting::Quality);
    StepperRow(list, screen, "Frame-rate cap", Setting::FrameRateCap);
    ToggleRow(list, screen, "VSync", Setting::VSync);
    ToggleRow(list, screen, "Fullscreen", Setting::Fullscreen);
    Header(list, "ACCESSIBILITY AND DATA");
    ToggleRow(list, screen, "Subtitles", Setting::Subtitles);
    ToggleRow(list, screen, "Larger text", Setting::LargerText);
    ToggleRow(list, screen, "Share usage data", Setting::ShareUsageData);
}

}  // namespace

engine::GameObject& BuildSettingsPanel(RectTransform& parent, SettingsContext context) {
    const PanelFrame frame =
        BuildPanelFrame(parent, "SettingsPanel", "SETTINGS", std::move(context.onClosed));
    auto& screen = frame.root.gameObject().AddComponent<SettingsScreen>();
    // Set before the columns are built, so the pointer is in place when the Bind calls run. It may
    // be null, as it is without a mission. Only onClosed was moved out of the context above, so
    // this field is still intact.
    screen.touchControls = context.touchControls;
    LeftColumn(frame.card, screen);
    RightColumn(frame.card, screen);
    return frame.root.gameObject();
}

}  // namespace content
