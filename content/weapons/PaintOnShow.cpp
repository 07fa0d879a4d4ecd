/*
 * Paints an image's sprite when it is enabled, and skips this once the sprite has a width, so
 * later showings reuse it.
 */
#include "content/weapons/PaintOnShow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"

void PaintOnShow::OnEnable() {
    auto* image = GetComponent<engine::Image>();
    if (!image || image->sprite.size.x > 0 || !painter) return;
    image->sprite = engine::UISystem::Current().sprites().Painted(spriteName, painter);
}
