/*
 * Uploads RGBA8 pictures as 2D textures and binds them by their GL names, which double as the ids
 * callers hold. Create moves each new texture into a map, and Update and Bind look an id up there
 * before using it. The constructor makes the white and sprite textures and keeps them outside that
 * map, so Destroy cannot remove them. The constructor and these calls need a current GL context.
 */
#include "engine/render/gl/GLTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSpriteSize = 64;

GLObject MakeTexture(int width, int height, const std::uint8_t* rgba, bool smooth) {
    GLObject texture = GLObject::Generate(GLKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // setting the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

/// White with alpha falling smoothly from 1 in the middle to 0 at the rim.
std::vector<std::uint8_t> SoftDisc() {
    std::vector<std::uint8_t> pixels(kSpriteSize * kSpriteSize * 4, 255);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const float dx = (x + 0.5f) / kSpriteSize * 2 - 1, dy = (y + 0.5f) / kSpriteSize * 2 - 1;
            // Solid out to 0.4 of the radius, then fading to 0 at 1; the clamp keeps the corners,
            // which lie beyond 1, transparent. At distance 0.7 edge is 0.5, and the smoothstep
            // below gives an alpha of about 127.
            const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) / 0.6f, 0.0f, 1.0f);
            pixels[(y * kSpriteSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(255 * edge * edge * (3 - 2 * edge));
        }
    return pixels;
}

}  // namespace

GLTextures::GLTextures() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white, false);
    sprite_ = MakeTexture(kSpriteSize, kSpriteSize, SoftDisc().data(), true);
}

TextureId GLTextures::Create(int width, int height, const std::uint8_t* rgba, bool smooth) {
    if (width <= 0 || height <= 0 || !rgba) return {};
    GLObject texture = MakeTexture(width, height, rgba, smooth);
    // Read before the move below, which hands the GL name over to the map's object.
    const GLuint id = texture.id();
    textures_.emplace(id, std::move(texture));
    return TextureId{id};
}

void GLTextures::Update(TextureId texture, int width, int height, const std::uint8_t* rgba) {
    if (!textures_.contains(texture.id)) return Log::ErrorF("UpdateTexture: no texture ", texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // This respecifies the whole level, so the size may differ from before; the filter and
    // wrapping set by Create stay.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GLTextures::Bind(TextureId texture, int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_.contains(texture.id) ? texture.id : white_.id());
}

void GLTextures::BindSprite(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, sprite_.id());
}

}  // namespace engine
