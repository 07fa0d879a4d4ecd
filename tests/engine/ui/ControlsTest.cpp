/*
 * Exercises a scroll view, a text field and a rendered label through the shared UI fixture. The
 * tests build elements under its canvas, feed pointer, wheel and keyboard input, and run frames so
 * that layout, input and drawing take effect before the results are read. The expected numbers
 * follow from the element sizes set at the start of each test.
 */
#include "UITestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::Input;

class ControlsTest : public vask_test::UITest {};

TEST_F(ControlsTest, ScrollViewDragsWheelsAndStaysInBounds) {
    auto& view = Box("View", {0, 0}, {400, 300});
    view.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    auto& content = engine::UISystem::CreateElement("Content", view);
    // Anchored along the top edge of the view with its pivot there too, so the content grows
    // downwards and anchoredPosition.y is the distance scrolled. The height starts at 0 and comes
    // from the layout group.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0, 1};
    content.sizeDelta = {0, 0};
    content.gameObject().AddComponent<engine::LayoutGroup>();
    scroll.content = &content;
    int clicks = 0;
    for (int i = 0; i < 5; ++i)  // 500 units of rows in a 300-unit view
        Box("Row", {}, {0, 100}, &content)
            .gameObject()
            .AddComponent<engine::Button>()
            .onClick.AddListener([&] { ++clicks; });
    Frame();
    // Vertically 1 is the top and 0 the end of the content.
    EXPECT_EQ(scroll.normalizedPosition(), glm::vec2(0, 1));
    // A drag that starts on a row scrolls and does not click it.
    Down({960, 600});
    // 100 units of drag out of a scroll range of 500 - 300 = 200, which puts the view half way.
    Move({960, 500});
    Up({960, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 100);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.5f);
    // The wheel has no position of its own, so the pointer is placed over the middle of the view
    // first.
    input.pointerTracker().Move(engine::PointerTracker::kMouseId, {960, 540});
    input.AddWheel({0, -10});  // far down: stops at the end
    Frame();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 200);
    // Adding a row makes the content longer, so there is more to scroll.
    Box("Row", {}, {0, 100}, &content);
    // The layout has to run before the jump to the end: six rows are 600 units, so the end moves
    // from 200 to 300.
    Frame();
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 300);
    // The viewport clips the rows.
    Frame();
    EXPECT_EQ(draw.batches.back().clipDepth, 1);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextUpToItsLimit) {
    auto& rt = Box("Field", {0, 0}, {600, 80});
    auto& field = rt.gameObject().AddComponent<engine::InputField>();
    auto& label = engine::UISystem::CreateElement("Text", rt);
    label.Stretch();
    field.textComponent = &label.gameObject().AddComponent<engine::Text>();
    field.characterLimit = 5;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Frame();
    // Typed while nothing has the focus, so it must be dropped and not turn up in the field once
    // that is tapped.
    input.AddText("typed before focus");
    Tap({960, 540});
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(input.textInputActive());
    EXPECT_EQ(field.text(), "");
    input.AddText("Jöse");
    Frame();
    // Four characters are already in, so only the M fits. The ö takes two bytes, and a limit
    // counted in bytes would have been reached before it.
    input.AddText("Maria");
    Frame();
    EXPECT_EQ(field.text(), "JöseM");  // five characters, not five bytes
    input.keyboard().OnKey(engine::Key::Backspace, true);
    Frame();
    EXPECT_EQ(field.text(), "Jöse");
    // Return ends the editing: the focus goes, text input is switched off and the listener gets
    // the final text.
    input.keyboard().OnKey(engine::Key::Return, true);
    Frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(input.textInputActive());
    EXPECT_EQ(ended, "Jöse");
    field.SetText("far too long");
    EXPECT_EQ(field.text(), "far t");

    // Stray continuation bytes are not characters, and controls and bidi marks never get in.
    field.SetText("A" + std::string(5000, '\x80') + "B\x1B[2J\xE2\x80\xAEC\xC2\x85");
    EXPECT_EQ(field.text(), "AB[2J");
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end. The emoji is four bytes but one character and must stay whole.
    field.SetText(std::string("\0x", 2) + "\xF0\x9F\x98\x80y");
    EXPECT_EQ(field.text(), "x\xF0\x9F\x98\x80y");
}

TEST_F(ControlsTest, TextIsRenderedWithTheFontAndItsShadow) {
    // Without the font there is nothing to measure, so the test is skipped rather than failed.
    if (engine::FontLibrary::FindFontFile(engine::FontStyle::Normal).empty())
        GTEST_SKIP() << "DejaVu Sans not installed (fonts-dejavu-core)";
    auto& rt = engine::UISystem::CreateElement("Label", canvas);
    rt.Place({0, 1}, {0, 0}, {800, 100});
    auto& text = rt.gameObject().AddComponent<engine::Text>();
    text.text = "MISSION COMPLETE";
    text.fontSize = 48;
    text.alignment = engine::TextAnchor::UpperLeft;
    text.effect = engine::TextEffect::Shadow;
    Frame();
    const glm::ivec2 size = text.renderedSize();
    EXPECT_GT(size.x, 200);
    EXPECT_GE(size.y, 48);
    ASSERT_EQ(draw.batches.size(), 1u);
    const auto& v = draw.batches[0].vertices;
    // Six vertices for each quad. The shadow comes first so that the text is drawn over it: vertex
    // 0 is its corner, moved by 2 units each way, and vertex 6 is the same corner of the text.
    ASSERT_EQ(v.size(), 12u);  // shadow quad, then the text quad
    EXPECT_EQ(v[6].position, glm::vec2(0, 0));
    EXPECT_EQ(v[0].position, glm::vec2(2, 2));
    EXPECT_LT(v[0].color.r, 0.5f);
    // Changing the text re-renders it; the same text does not.
    const auto textures = draw.textures;
    Frame();
    EXPECT_EQ(draw.textures.size(), textures.size());
    text.text = "MISSION FAILED";
    Frame();
    // The shorter text must come out narrower, which shows that the new string was really
    // rendered.
    EXPECT_LT(text.renderedSize().x, size.x);
}

}  // namespace
