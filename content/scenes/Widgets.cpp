/*
 * Puts screen controls together by adding child elements and components to an element, mostly one
 * the caller has already made, and hands back the part the caller is likely to adjust or listen
 * to. The larger controls are built from AddPicture, AddPanel and Label. Sprites are fetched from
 * the current UISystem, so one has to exist before the builders that draw shapes are called. In
 * the composite controls the element itself carries the picture that catches pointers, while the
 * pictures laid on top have raycastTarget off so that touches reach the control.
 */
#include "content/scenes/Widgets.h"

#include "content/ScrollHint.h"
#include "content/SwitchKnob.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Pixmap.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TouchButtonAnimator.h"
#include "engine/ui/UISystem.h"

namespace content::widgets {
namespace {

// Looked up on each call and not kept, so the sprites come from whichever UISystem is current at
// that moment.
engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

/// A picture that only decorates: pointers go through it to the control it belongs to.
engine::Image& Decoration(engine::RectTransform& rt, const engine::Sprite& sprite, glm::vec4 color) {
    engine::Image& image = AddPicture(rt, sprite, color);
    image.raycastTarget = false;
    return image;
}

/// An invisible picture that still catches pointers: the touch area of a control.
void AddHitArea(engine::RectTransform& rt) {
    // Colour with zero alpha draws nothing, but unlike Decoration this leaves raycastTarget as it
    // is, which is what makes the area touchable.
    AddPicture(rt, {}, glm::vec4(0));
}

// With a knob 36 wide, its outer edge reaches 22 + 18 = 40 from the middle, so a switch narrower
// than 80 would let it stick out.
constexpr float kSwitchTravel = 22;  // knob offset from the middle of the switch

}  // namespace

engine::RectTransform& Element(std::string name, engine::RectTransform& parent, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size) {
    engine::RectTransform& rt = engine::UISystem::CreateElement(std::move(name), parent);
    rt.Place(anchor, position, size);
    return rt;
}

engine::RectTransform& Centred(std::string name, engine::RectTransform& parent, glm::vec2 anchor,
                               glm::vec2 centre, glm::vec2 size) {
    engine::RectTransform& rt = Element(std::move(name), parent, anchor, centre, size);
    // Replaces the pivot Element has set at the anchor. From a top-right anchor, centre {-100,
    // -100} and size 80 now span -140 to -60 on both axes instead of -180 to -100.
    rt.pivot = {0.5f, 0.5f};
    return rt;
}

engine::RectTransform& Inset(engine::RectTransform& rt, float left, float top, float right, float bottom) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 0.5f};
    // With the anchors on the parent's corners, sizeDelta is added to the parent's size. Insets of
    // left 10, top 20, right 30, bottom 40 give a size of {-40, -60} and a centre shifted by {-10,
    // 10}, since y points up.
    rt.sizeDelta = {-(left + right), -(top + bottom)};
    rt.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    return rt;
}

engine::RectTransform& AddRing(engine::RectTransform& rt, std::string name, glm::vec4 color, int thickness,
                               float outset) {
    // Negative insets make the ring larger than its parent: an outset of 6 adds 12 to width and
    // height and keeps the centre. As a child with stretched anchors it follows the element's
    // size.
    engine::RectTransform& ring =
        Inset(engine::UISystem::CreateElement(std::move(name), rt), -outset, -outset, -outset, -outset);
    engine::Image& image = AddPicture(ring, Sprites().Outline(24, thickness), color);
    image.type = engine::Image::Type::Sliced;
    image.raycastTarget = false;
    return ring;
}

engine::Image& AddPanel(engine::RectTransform& rt, glm::vec4 color, int cornerRadius) {
    engine::Image& image = AddPicture(rt, Sprites().Panel(cornerRadius), color);
    // Slicing keeps the rounded corners at their own size while the middle stretches, so one
    // sprite serves panels of different proportions.
    image.type = engine::Image::Type::Sliced;
    return image;
}

engine::Tween& SlideTo(engine::RectTransform& rt, glm::vec2 to, float seconds) {
    // Both lambdas hold a reference to rt and not a copy, so neither may run once the element is
    // gone.
    return engine::Tweens::AnchoredPosition(
        rt, [&rt] { return rt.anchoredPosition; }, [&rt](glm::vec2 p) { rt.anchoredPosition = p; }, to,
        seconds);
}

engine::Image& AddPicture(engine::RectTransform& rt, const engine::Sprite& sprite, glm::vec4 color) {
    auto& image = rt.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

void AddTag(engine::RectTransform& rt, std::string text, glm::vec4 fill, int cornerRadius, float size,
            glm::vec4 ink) {
    AddPanel(rt, fill, cornerRadius).raycastTarget = false;
    Label(rt, std::move(text),
          {.size = size,
           .color = ink,
           .style = FontStyle::Bold,
           .align = TextAnchor::MiddleCenter,
           .effect = engine::TextEffect::None});
}

engine::RectTransform& AddGridButton(engine::RectTransform& page, int index, int columns, glm::vec2 size,
                                     float gap, int cornerRadius) {
    // Index counts from 0 along each row, and rows go down, hence the minus. Index 5 in 3 columns
    // of 200×100 with gap 10 is column 2, row 1, at {420, -110}. Columns must not be zero.
    const glm::vec2 at{(index % columns) * (size.x + gap), -(index / columns) * (size.y + gap)};
    engine::RectTransform& rt = Element("Button", page, kTopLeft, at, size);
    AddPanel(rt, palette::kRaised, cornerRadius);
    rt.gameObject().AddComponent<engine::Button>().colors.disabled = palette::kLockedTint;
    return rt;
}

engine::Text& Label(engine::RectTransform& parent, std::string text, const TextStyle& style) {
    // The text gets a child element of its own, so it can be moved or inset without disturbing the
    // picture on the parent.
    engine::RectTransform& rt = engine::UISystem::CreateElement("Label", parent);
    rt.Stretch();
    auto& label = rt.gameObject().AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.fontStyle = style.style;
    label.alignment = style.align;
    label.effect = style.effect;
    return label;
}

engine::Text& PlacedLabel(engine::RectTransform& parent, std::string text, const TextStyle& style,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::Text& label = Label(parent, std::move(text), style);
    label.rectTransform().Place(anchor, position, size);
    return label;
}

engine::Button& AddButton(engine::RectTransform& rt, std::string caption, glm::vec4 color) {
    AddPanel(rt, color, 18);
    auto& button = rt.gameObject().AddComponent<engine::Button>();
    button.colors.pressed = {0.70f, 0.70f, 0.70f, 1};
    button.colors.disabled = {0.62f, 0.64f, 0.70f, 1};
    Label(rt, std::move(caption),
          {.size = 28, .style = engine::FontStyle::Bold, .align = engine::TextAnchor::MiddleCenter});
    return button;
}

engine::Slider& AddSlider(engine::RectTransform& rt, float minValue, float maxValue, float value) {
    // The whole element takes the drag, so the finger need not hit the thin track or the handle.
    AddHitArea(rt);
    engine::RectTransform& track = engine::UISystem::CreateElement("Track", rt);
    // Anchors at half height and across the full width give a bar that is as wide as the element
    // but always 12 high.
    track.anchorMin = {0, 0.5f};
    track.anchorMax = {1, 0.5f};
    track.sizeDelta = {0, 12};
    AddPanel(track, palette::kTrack, 6).raycastTarget = false;
    engine::RectTransform& fill = engine::UISystem::CreateElement("Fill", track);
    fill.Stretch();
    AddPanel(fill, palette::kAccent, 6).raycastTarget = false;
    engine::RectTransform& handle = Element("Handle", rt, {0.5f, 0.5f}, {0, 0}, {40, 40});
    Decoration(handle, Sprites().Disc(), palette::kText);
    auto& slider = rt.gameObject().AddComponent<engine::Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // Set after the limits, so the value is applied against this slider's range and not the
    // component's initial one.
    slider.SetValueWithoutNotify(value);
    return slider;
}

engine::Toggle& AddSwitch(engine::RectTransform& rt, bool on) {
    AddPanel(rt, palette::kTrack, 22);
    engine::RectTransform& lit = engine::UISystem::CreateElement("On", rt);
    lit.Stretch();
    engine::Image& litImage = AddPanel(lit, palette::kAccent, 22);
    litImage.raycastTarget = false;
    // The knob is built at the end that matches the starting state, +22 for on and -22 for off, so
    // it has nowhere to slide when the screen opens.
    engine::RectTransform& knob =
        Element("Knob", rt, {0.5f, 0.5f}, {on ? kSwitchTravel : -kSwitchTravel, 0}, {36, 36});
    Decoration(knob, Sprites().Disc(), palette::kText);
    auto& toggle = rt.gameObject().AddComponent<engine::Toggle>();
    toggle.graphic = &litImage;
    toggle.SetIsOnWithoutNotify(on);
    auto& follow = rt.gameObject().AddComponent<SwitchKnob>();
    follow.toggle = &toggle;
    follow.knob = &knob;
    // The same constant that placed the knob, so the follower's end positions agree with where it
    // was built.
    follow.travel = kSwitchTravel;
    return toggle;
}

engine::InputField& AddInputField(engine::RectTransform& rt, std::string placeholder, int characterLimit) {
    AddPanel(rt, palette::kRaised, 16);
    engine::Text& text = Label(rt, "");
    text.rectTransform().Stretch(20);
    engine::Text& hint =
        Label(rt, std::move(placeholder), {.color = palette::kTextDim, .effect = engine::TextEffect::None});
    // The same margin as the typed text, so the placeholder sits exactly where the input will
    // appear.
    hint.rectTransform().Stretch(20);
    auto& field = rt.gameObject().AddComponent<engine::InputField>();
    field.textComponent = &text;
    field.placeholder = &hint;
    field.characterLimit = characterLimit;
    return field;
}

namespace {

/// White at the foot fading to nothing at the top: the shade over a list's foot.
engine::Sprite ShadeUp() {
    constexpr int kHeight = 32;
    engine::Pixmap pixels(4, kHeight);
    // One row of pixels at a time, with alpha rising from 1/32 in row 0 to 32/32 in row 31. The
    // pixels are white so that the picture's colour decides the shade's tint.
    for (int y = 0; y < kHeight; ++y)
        pixels.FillRect({0, static_cast<float>(y)}, {4, static_cast<float>(y + 1)},
                        glm::vec4(1, 1, 1, static_cast<float>(y + 1) / kHeight));
    return Sprites().Add("ShadeUp", pixels);
}

/// A thumb along the list's right edge and a shade over its foot while more rows lie below.
void AddScrollHint(engine::RectTransform& viewport, engine::ScrollRect& scroll) {
    constexpr float kThumbWidth = 8, kShade = 90;
    engine::RectTransform& shade = engine::UISystem::CreateElement("MoreBelow", viewport);
    shade.anchorMin = {0, 0};
    shade.anchorMax = {1, 0};
    shade.pivot = {0.5f, 0};
    shade.sizeDelta = {0, kShade};
    Decoration(shade, ShadeUp(), {0.02f, 0.03f, 0.06f, 0.85f});
    // Hung on the viewport and not on the content, so the track stays put while the rows scroll.
    engine::RectTransform& track = engine::UISystem::CreateElement("ScrollTrack", viewport);
    track.anchorMin = {1, 0};
    track.anchorMax = {1, 1};
    track.pivot = {1, 0.5f};
    // Full height less 16, which leaves 8 free at the top and bottom because the pivot is at
    // mid-height.
    track.sizeDelta = {kThumbWidth, -16};
    track.anchoredPosition = {-2, 0};
    Decoration(track, {}, palette::kTrack);
    engine::RectTransform& thumb = engine::UISystem::CreateElement("Thumb", track);
    thumb.Stretch();
    Decoration(thumb, {}, palette::kAccent);
    auto& hint = viewport.gameObject().AddComponent<content::ScrollHint>();
    hint.scroll = &scroll;
    hint.track = &track;
    hint.thumb = &thumb;
    hint.moreBelow = &shade.gameObject();
}

}  // namespace

engine::RectTransform& AddScrollList(engine::RectTransform& viewport, float spacing) {
    // Lets a drag start in the gaps between rows, where no row would catch it.
    AddHitArea(viewport);
    viewport.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = engine::UISystem::CreateElement("Content", viewport);
    // Tied to the viewport's top edge with the pivot at the top left, so added height extends
    // downwards and the first row stays in place. Rows must go under this element, as it is the
    // one that scrolls.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0, 1};
    content.sizeDelta = {0, 0};
    content.gameObject().AddComponent<engine::LayoutGroup>().spacing = spacing;
    scroll.content = &content;
    AddScrollHint(viewport, scroll);
    return content;
}

engine::TouchButton& AddTouchButton(engine::RectTransform& rt, engine::VirtualButton button) {
    // This disc catches the touches; the ring over it is only decoration.
    AddPicture(rt, Sprites().Disc(), palette::kTouch);
    engine::RectTransform& ring = engine::UISystem::CreateElement("Ring", rt);
    ring.Stretch();
    Decoration(ring, Sprites().Ring(6), {1, 1, 1, 0.45f});
    auto& touch = rt.gameObject().AddComponent<engine::TouchButton>();
    touch.button = button;
    auto& animator = rt.gameObject().AddComponent<engine::TouchButtonAnimator>();
    // The same colour as the disc's picture, so the button rests in the look it was built with.
    animator.SetNeutralColor(palette::kTouch);
    // The accent colour with its own alpha, so the view still shows faintly through a held button.
    animator.pressedColor = {palette::kAccent.r, palette::kAccent.g, palette::kAccent.b, 0.85f};
    return touch;
}

}  // namespace content::widgets
