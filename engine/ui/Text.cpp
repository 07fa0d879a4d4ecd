/*
 * Draw calls Refresh, which rasterises the string only when its key or the Draw2D has changed,
 * then places the texture in the rectangle and queues the effect copies beneath the text. Colour
 * is left out of the key because it is applied as a tint, so fading a label needs no new raster.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

TextAlign Horizontal(TextAnchor a) {
    // Relies on TextAnchor listing left, centre, right within each row: LowerCenter is 8th, value
    // 7, so 7 % 3 = 1 is centre and 7 / 3 = 2 is lower.
    return static_cast<TextAlign>(static_cast<int>(a) % 3);
}
int Vertical(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

Text::~Text() {
    if (texture_ && owner_) owner_->DestroyTexture(texture_);
}

Text::Key Text::CurrentKey() const {
    const RectTransform& rt = rectTransform();
    // Size 36 at size scale 1 and pixel scale 1.5 rasterises at 54 pixels. Rounding lets tiny
    // scale changes reuse the texture.
    return {text, fontStyle, static_cast<int>(std::lround(fontSize * sizeScale_ * rt.pixelScale().y)),
            wrap ? static_cast<int>(rt.screenRect().width()) : 0, Horizontal(alignment)};
}

void Text::Refresh() {
    Key key = CurrentKey();
    UISystem& ui = UISystem::Current();
    if (built_ && key == key_ && owner_ == ui.draw()) return;
    built_ = true;
    Draw2D* draw = ui.draw();
    // What no one will see (a headless run) is not rasterised: a count-up label would otherwise
    // render its glyphs every frame for no one.
    TextRaster raster = draw && draw->showsPictures()
                            ? ui.fonts().Render(key.text, key.style, key.pixelSize, key.wrapWidth, key.align)
                            : TextRaster{};
    key_ = std::move(key);
    // A texture can be updated in place only at the same size and on the same Draw2D; otherwise
    // the one that created it destroys it.
    if (texture_ && owner_ && (raster.width != size_.x || raster.height != size_.y || owner_ != draw)) {
        owner_->DestroyTexture(texture_);
        texture_ = {};
    }
    size_ = {raster.width, raster.height};
    owner_ = draw;
    if (!draw || raster.rgba.empty()) return;
    if (texture_)
        draw->UpdateTexture(texture_, raster.width, raster.height, raster.rgba.data());
    else
        texture_ = draw->CreateTexture(raster.width, raster.height, raster.rgba.data());
}

UIRect Text::Placement() const {
    const UIRect& r = rectTransform().screenRect();
    const glm::vec2 size(size_);
    // The alignment gives 0, 1 or 2 halves of the spare width: an 80 pixel text in a 200 pixel
    // rectangle starts at 0, 60 or 120.
    const float x =
        r.min.x + (r.width() - size.x) * 0.5f * static_cast<float>(static_cast<int>(Horizontal(alignment)));
    const float y = r.min.y + (r.height() - size.y) * 0.5f * static_cast<float>(Vertical(alignment));
    const glm::vec2 at(std::round(x), std::round(y));
    return {at, at + size};
}

void Text::Draw(UIDrawList& out, float alpha) {
    Refresh();
    const glm::vec4 c = drawColor(alpha);
    if (!texture_ || c.a <= 0) return;
    const UIRect place = Placement();
    const glm::vec4 uv{0, 0, 1, 1};
    if (effect != TextEffect::None) {
        glm::vec4 shade = effectColor;
        shade.a *= c.a;
        // The distance has y up and the screen y down, hence the flip: {2, -2} at pixel scale 1.5
        // becomes {3, 3}, right and down.
        const glm::vec2 d = effectDistance * rectTransform().pixelScale() * glm::vec2(1, -1);
        const glm::vec2 shadow[] = {d};
        const glm::vec2 outline[] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y},
                                     {d.x, 0},   {-d.x, 0},   {0, d.y},    {0, -d.y}};
        const std::span<const glm::vec2> offsets = effect == TextEffect::Shadow
                                                       ? std::span<const glm::vec2>(shadow)
                                                       : std::span<const glm::vec2>(outline);
        for (glm::vec2 o : offsets) out.Quad({place.min + o, place.max + o}, uv, shade, texture_);
    }
    out.Quad(place, uv, c, texture_);
}

}  // namespace engine
