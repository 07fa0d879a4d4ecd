/*
 * Stands in for a graphics back-end by remembering only the size of each live texture, keyed by
 * id, and ignoring the pixels.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace engine {

NullRenderer::NullRenderer(glm::ivec2 screen) {
    SetScreenSize(screen);
}

glm::ivec2 NullRenderer::textureSize(TextureId texture) const {
    const auto it = textures_.find(texture.id);
    return it == textures_.end() ? glm::ivec2(0) : it->second;
}

TextureId NullRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba, bool) {
    // Rejected input returns a default TextureId and uses up no id.
    if (width <= 0 || height <= 0 || !rgba) return {};
    textures_[nextTexture_] = {width, height};
    // The counter moves on and DestroyTexture never winds it back, so a stale id does not soon
    // match a newer texture.
    return TextureId{nextTexture_++};
}

void NullRenderer::UpdateTexture(TextureId texture, int width, int height, const std::uint8_t*) {
    const auto it = textures_.find(texture.id);
    if (it == textures_.end()) return Log::ErrorF("UpdateTexture: no texture ", texture.id);
    it->second = {width, height};
}

void NullRenderer::DestroyTexture(TextureId texture) {
    textures_.erase(texture.id);
}

}  // namespace engine
