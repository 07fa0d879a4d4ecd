#pragma once
// The generated pictures as renderer textures, made on first use and kept until the UI kit goes.
//   image.sprite = UISystem::Current().sprites().Panel();  image.type = Image::Type::Sliced;
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Draw2D;

class SpriteLibrary {
public:
    explicit SpriteLibrary(Draw2D* draw) : draw_(draw) {}
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// White rounded panel for 9-slice images (corner radius in picture pixels).
    Sprite Panel(int radius = 24);
    Sprite Outline(int radius = 24, int thickness = 4);
    Sprite Disc();
    Sprite Ring(int thickness = 10);
    Sprite IconSprite(Icon icon);
    /// A country's flag by English name; a plain grey flag for unknown names.
    Sprite Flag(std::string_view country);
    Sprite Avatar(std::uint32_t seed);
    /// Any picture, cached under `name`.
    Sprite Add(const std::string& name, const Pixmap& pixels, glm::vec4 border = glm::vec4(0));
    /// The picture cached under `name`, painted by `paint` only the first time it is asked for.
    Sprite Painted(const std::string& name, const std::function<Pixmap()>& paint);

private:
    template <class Make>
    Sprite Cached(const std::string& name, glm::vec4 border, Make make);

    Draw2D* draw_;
    std::map<std::string, Sprite> cache_;
};

}  // namespace engine
