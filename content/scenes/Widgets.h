#pragma once
// Building blocks of the game's screens: the palette and the common controls put together from the
// UI kit's parts (rounded panels, labels with a shadow, buttons, sliders, switches, text fields,
// scrolling lists and the on-screen touch buttons). Positions and sizes are canvas units of the
// 1920×1080 reference; an anchor of {0, 1} is the parent's top-left corner.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/input/InputTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchButton.h"

namespace content::widgets {

// The names every screen builder works with, for the builders that use this namespace.
using engine::FontStyle;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;

namespace palette {
inline constexpr glm::vec4 kPanel{0.05f, 0.07f, 0.11f, 0.86f};  ///< cards over the 3D view
inline constexpr glm::vec4 kRaised{0.13f, 0.16f, 0.23f, 1};     ///< rows, fields, secondary buttons
inline constexpr glm::vec4 kTrack{1, 1, 1, 0.14f};              ///< empty part of bars and switches
inline constexpr glm::vec4 kAccent{1.0f, 0.58f, 0.10f, 1};      ///< primary actions, selection
inline constexpr glm::vec4 kTeal{0.16f, 0.76f, 0.70f, 1};       ///< the player's team, energy
inline constexpr glm::vec4 kRed{0.92f, 0.26f, 0.26f, 1};        ///< the enemy team, damage
inline constexpr glm::vec4 kHealth{0.36f, 0.86f, 0.42f, 1};
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1};
inline constexpr glm::vec4 kText{0.95f, 0.96f, 0.99f, 1};
inline constexpr glm::vec4 kTextDim{0.62f, 0.68f, 0.78f, 1};
inline constexpr glm::vec4 kTouch{0.04f, 0.06f, 0.10f, 0.50f};   ///< resting on-screen buttons
inline constexpr glm::vec4 kLockedTint{0.75f, 0.75f, 0.78f, 1};  ///< locked buttons, opaque over backdrops
}  // namespace palette

/// Anchors: where on its parent an element's position is measured from.
inline constexpr glm::vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct TextStyle {
    float size = 30;
    glm::vec4 color = palette::kText;
    engine::FontStyle style = engine::FontStyle::Normal;
    engine::TextAnchor align = engine::TextAnchor::MiddleLeft;
    engine::TextEffect effect = engine::TextEffect::Shadow;
};

/// A fixed-size element tied to (and pivoted at) `anchor` of its parent.
engine::RectTransform& Element(std::string name, engine::RectTransform& parent, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size);
/// A fixed-size element whose centre sits `centre` away from `anchor` of its parent (round controls).
engine::RectTransform& Centred(std::string name, engine::RectTransform& parent, glm::vec2 anchor,
                               glm::vec2 centre, glm::vec2 size);
/// Tie the element to all four sides of its parent, `left`, `top`, `right`, `bottom` units in.
engine::RectTransform& Inset(engine::RectTransform& rt, float left, float top, float right, float bottom);
/// A rounded outline `outset` units outside the element (a selection or highlight ring).
engine::RectTransform& AddRing(engine::RectTransform& rt, std::string name, glm::vec4 color, int thickness,
                               float outset);
/// A rounded 9-slice panel of this colour on the element.
engine::Image& AddPanel(engine::RectTransform& rt, glm::vec4 color, int cornerRadius = 24);
/// Tween the element's anchored position to `to` (start it with SetDelay, SetEase … as needed).
engine::Tween& SlideTo(engine::RectTransform& rt, glm::vec2 to, float seconds);
/// A whole picture (icon, disc, ring) on the element.
engine::Image& AddPicture(engine::RectTransform& rt, const engine::Sprite& sprite,
                          glm::vec4 color = glm::vec4(1));
/// A label filling `parent` (Place or Stretch its rectTransform() to move it).
engine::Text& Label(engine::RectTransform& parent, std::string text, const TextStyle& style = {});
/// A label at `position` from `anchor` of `parent`, `size` big.
engine::Text& PlacedLabel(engine::RectTransform& parent, std::string text, const TextStyle& style,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

/// A small flat tag on the element (a marker such as "AD" or "CLEARED"): a rounded panel of `fill`
/// that takes no touches, with bold centred `text` of `size` in `ink`.
void AddTag(engine::RectTransform& rt, std::string text, glm::vec4 fill, int cornerRadius, float size,
            glm::vec4 ink);
/// Cell `index` of a grid of `columns` buttons of `size` with `gap` between them, from the top left
/// of `page`: a raised panel with a button that greys out when locked.
engine::RectTransform& AddGridButton(engine::RectTransform& page, int index, int columns, glm::vec2 size,
                                     float gap, int cornerRadius);
/// A rounded push button with a centred caption.
engine::Button& AddButton(engine::RectTransform& rt, std::string caption, glm::vec4 color);
/// A horizontal slider: the element is the touch area, with a thin track, fill and a round handle.
engine::Slider& AddSlider(engine::RectTransform& rt, float minValue, float maxValue, float value);
/// An on/off switch whose knob slides across when flipped.
engine::Toggle& AddSwitch(engine::RectTransform& rt, bool on);
/// A one-line text field with a placeholder shown while it is empty.
engine::InputField& AddInputField(engine::RectTransform& rt, std::string placeholder, int characterLimit);
/// A vertical scrolling list clipped to the element; rows go under the returned content.
engine::RectTransform& AddScrollList(engine::RectTransform& viewport, float spacing);
/// A round on-screen button holding `button` while touched, eased to the accent colour when held
/// (put a caption or an icon on it).
engine::TouchButton& AddTouchButton(engine::RectTransform& rt, engine::VirtualButton button);

}  // namespace content::widgets
