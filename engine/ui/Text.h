#pragma once
// A text label: DejaVu Sans at fontSize canvas units, tinted by the colour, aligned in its rectangle,
// wrapped at its width, with an optional drop shadow or outline so it reads over the 3D view.
#include <glm/vec2.hpp>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextEffect { None, Shadow, Outline };

class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    /// Every label drawn this much larger than its fontSize (the player's larger-text setting).
    static void SetSizeScale(float scale) { sizeScale_ = scale; }
    static float sizeScale() { return sizeScale_; }
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    TextEffect effect = TextEffect::None;
    glm::vec4 effectColor{0, 0, 0, 0.6f};
    glm::vec2 effectDistance{2, -2};  ///< canvas units, y up

    Text() { raycastTarget = false; }
    ~Text() override;

    void Draw(UIDrawList& out, float alpha) override;
    /// Size of the rendered text in screen pixels (after the last draw or Refresh).
    glm::ivec2 renderedSize() const { return size_; }
    /// Render now if the text or its layout changed.
    void Refresh();

private:
    struct Key {
        std::string text;
        FontStyle style;
        int pixelSize, wrapWidth;
        TextAlign align;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    UIRect Placement() const;

    Key key_{};
    Draw2D* owner_ = nullptr;
    TextureId texture_;
    glm::ivec2 size_{0};
    bool built_ = false;
    static inline float sizeScale_ = 1;
};

}  // namespace engine
