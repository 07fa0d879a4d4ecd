#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Draw(UIDrawList& out, float alpha) {
    const glm::vec4 c = drawColor(alpha);
    if (c.a <= 0) return;
    const RectTransform& rt = rectTransform();
    const UIRect& rect = rt.screenRect();
    scratch_.clear();
    if (type == Type::Sliced && sprite)
        image_geometry::AddSliced(scratch_, rect, sprite, borderScale * rt.pixelScale().x, c);
    else if (type == Type::Filled)
        image_geometry::AddFilled(scratch_, rect, sprite.uv,
                                  {fillMethod, fillOrigin, fillAmount, fillClockwise}, c);
    else
        image_geometry::AddQuad(scratch_, rect, sprite.uv, c);
    out.Triangles(scratch_, sprite.texture);
}

}  // namespace engine
