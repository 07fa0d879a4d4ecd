/*
 * Sprites are cached under a name built from their parameters. On a miss Cached runs the painter,
 * and Add uploads the pixels and stores the result. The library owns the textures and destroys
 * them with itself, so a non-null Draw2D has to outlive it, and Sprite copies handed out hold
 * handles that die with it.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/render/Draw2D.h"

namespace engine {

SpriteLibrary::~SpriteLibrary() {
    if (!draw_) return;
    for (auto& [name, sprite] : cache_)
        if (sprite.texture) draw_->DestroyTexture(sprite.texture);
}

Sprite SpriteLibrary::Add(const std::string& name, const Pixmap& pixels, glm::vec4 border) {
    Sprite sprite;
    sprite.size = {pixels.width(), pixels.height()};
    sprite.border = border;
    if (draw_) sprite.texture = draw_->CreateTexture(pixels.width(), pixels.height(), pixels.data());
    // Adding under a used name destroys the earlier texture, so Sprite copies returned before
    // carry a dead handle.
    if (auto old = cache_.find(name); old != cache_.end() && old->second.texture && draw_)
        draw_->DestroyTexture(old->second.texture);
    cache_[name] = sprite;
    return sprite;
}

template <class Make>
Sprite SpriteLibrary::Cached(const std::string& name, glm::vec4 border, Make make) {
    // A hit ignores border and make, so the name has to identify everything that shapes the
    // picture.
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    return Add(name, make(), border);
}

// Shares the map with the built-in pictures: asking for "disc" after Disc() returns that disc and
// paint never runs.
Sprite SpriteLibrary::Painted(const std::string& name, const std::function<Pixmap()>& paint) {
    return Cached(name, glm::vec4(0), paint);
}

Sprite SpriteLibrary::Panel(int radius) {
    return Cached("panel" + std::to_string(radius), glm::vec4(float(radius)),
                  [&] { return generated_sprites::RoundedPanel(radius); });
}

// The underscore keeps radius 1, thickness 12 ("outline1_12") apart from radius 11, thickness 2
// ("outline11_2").
Sprite SpriteLibrary::Outline(int radius, int thickness) {
    return Cached("outline" + std::to_string(radius) + "_" + std::to_string(thickness),
                  glm::vec4(float(radius)),
                  [&] { return generated_sprites::RoundedOutline(radius, thickness); });
}

Sprite SpriteLibrary::Disc() {
    return Cached("disc", glm::vec4(0), [] { return generated_sprites::Disc(128); });
}

Sprite SpriteLibrary::Ring(int thickness) {
    return Cached("ring" + std::to_string(thickness), glm::vec4(0),
                  [&] { return generated_sprites::Ring(256, thickness); });
}

Sprite SpriteLibrary::IconSprite(Icon icon) {
    return Cached("icon" + std::to_string(static_cast<int>(icon)), glm::vec4(0),
                  [&] { return generated_sprites::IconPicture(icon, 128); });
}

Sprite SpriteLibrary::Flag(std::string_view country) {
    static const FlagDesign unknown{{glm::vec4(0.6f, 0.62f, 0.65f, 1)}};
    const FlagDesign* design = generated_sprites::FindFlag(country);
    // Unknown countries share the "?" entry, so they cost one texture between them.
    return Cached("flag:" + std::string(design ? country : "?"), glm::vec4(0),
                  [&] { return generated_sprites::Flag(design ? *design : unknown, 96); });
}

Sprite SpriteLibrary::Avatar(std::uint32_t seed) {
    return Cached("avatar" + std::to_string(seed), glm::vec4(0),
                  [&] { return generated_sprites::Avatar(seed, 128); });
}

}  // namespace engine
