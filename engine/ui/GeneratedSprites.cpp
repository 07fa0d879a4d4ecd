/*
 * Paints the UI's built-in pictures into new pixmaps by layering simple shapes, later shapes
 * covering earlier ones. Icons, emblems and avatars are laid out in fractions of the picture's
 * size, so one description serves any resolution. IconPicture goes through DrawIcon to one painter
 * per icon, with the guns sharing a single parametrised one. Flag paints a FlagDesign, which
 * FindFlag can supply from a fixed table, and rounds the corners with a mask at the end.
 */
#include "engine/ui/GeneratedSprites.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace engine::generated_sprites {
namespace {

constexpr glm::vec4 kWhite{1}, kGold{1.0f, 0.78f, 0.16f, 1}, kGoldDark{0.8f, 0.52f, 0.05f, 1};
constexpr glm::vec4 kSteel{0.55f, 0.6f, 0.64f, 1}, kDark{0.16f, 0.18f, 0.2f, 1}, kRed{0.9f, 0.2f, 0.22f, 1};
constexpr glm::vec4 kOlive{0.36f, 0.45f, 0.24f, 1}, kWood{0.55f, 0.36f, 0.2f, 1};

// Takes 0xRRGGBB and returns an opaque colour: 0xffce00 gives red 1, green 206/255 (about 0.81)
// and blue 0.
glm::vec4 Hex(std::uint32_t rgb) {
    return {float((rgb >> 16) & 255) / 255, float((rgb >> 8) & 255) / 255, float(rgb & 255) / 255, 1};
}

void Coin(Pixmap& p, float s) {
    p.FillCircle({s / 2, s / 2}, s * 0.46f, kGoldDark);
    // The smaller gold disc leaves a darker rim 0.06 of the side wide, so the order of the two
    // discs matters.
    p.FillCircle({s / 2, s / 2}, s * 0.40f, kGold);
    p.FillRing({s / 2, s / 2}, s * 0.33f, s * 0.29f, kGoldDark);
    p.FillStar({s / 2, s / 2}, s * 0.2f, s * 0.09f, kGoldDark);
}

void Grenade(Pixmap& p, float s) {
    p.FillRoundedRect({s * 0.42f, s * 0.1f}, {s * 0.62f, s * 0.3f}, s * 0.03f, kSteel);
    p.FillCapsule({s * 0.6f, s * 0.17f}, {s * 0.75f, s * 0.42f}, s * 0.035f, kSteel);
    p.FillCircle({s * 0.5f, s * 0.6f}, s * 0.32f, kOlive);
    // The factor scales alpha along with the colour, so these bands are drawn at alpha 0.9.
    for (float y : {0.5f, 0.68f}) p.FillRect({s * 0.22f, s * y}, {s * 0.78f, s * (y + 0.03f)}, kDark * 0.9f);
}

void HealthKit(Pixmap& p, float s) {
    // The handle comes first because the case, starting at 0.24, has to cover its lower end at
    // 0.3.
    p.FillRoundedRect({s * 0.36f, s * 0.14f}, {s * 0.64f, s * 0.3f}, s * 0.05f, kDark);
    p.FillRoundedRect({s * 0.1f, s * 0.24f}, {s * 0.9f, s * 0.86f}, s * 0.1f, kWhite);
    // Both bars are 0.38 long and centred on (0.5, 0.55), the middle of the case; move them
    // together with it.
    p.FillRect({s * 0.44f, s * 0.36f}, {s * 0.56f, s * 0.74f}, kRed);
    p.FillRect({s * 0.31f, s * 0.49f}, {s * 0.69f, s * 0.61f}, kRed);
}

void Lock(Pixmap& p, float s) {
    p.FillRing({s * 0.5f, s * 0.38f}, s * 0.22f, s * 0.13f, kSteel);
    p.FillRect({s * 0.28f, s * 0.38f}, {s * 0.72f, s * 0.5f}, glm::vec4(0));
    p.FillRoundedRect({s * 0.2f, s * 0.44f}, {s * 0.8f, s * 0.9f}, s * 0.08f, kGold);
    p.FillCircle({s * 0.5f, s * 0.62f}, s * 0.06f, kDark);
    p.FillRect({s * 0.47f, s * 0.62f}, {s * 0.53f, s * 0.78f}, kDark);
}

/// A sight on a target: the kill counters' mark, light so it reads on dark panels.
void Crosshair(Pixmap& p, float s) {
    p.FillRing({s * 0.5f, s * 0.5f}, s * 0.36f, s * 0.28f, kWhite);
    // The first pair is spelled out so that the list's element type can be deduced; the other
    // entries convert to it. Each tick runs from 0.04 to 0.3 of the side, crossing the ring, which
    // lies between 0.14 and 0.22.
    for (const auto& [a, b] : {std::pair{glm::vec2{0.5f, 0.04f}, glm::vec2{0.5f, 0.3f}},
                               {{0.5f, 0.7f}, {0.5f, 0.96f}},
                               {{0.04f, 0.5f}, {0.3f, 0.5f}},
                               {{0.7f, 0.5f}, {0.96f, 0.5f}}})
        p.FillCapsule(a * s, b * s, s * 0.035f, kWhite);
    p.FillCircle({s * 0.5f, s * 0.5f}, s * 0.08f, kRed);
}

void Medal(Pixmap& p, float s) {
    // The ribbons reach down to 0.55 while the medal's top is at 0.39, so they are painted first
    // and the disc hides their ends.
    const glm::vec2 left[] = {
        {s * 0.25f, s * 0.05f}, {s * 0.45f, s * 0.05f}, {s * 0.6f, s * 0.5f}, {s * 0.45f, s * 0.55f}};
    const glm::vec2 right[] = {
        {s * 0.55f, s * 0.05f}, {s * 0.75f, s * 0.05f}, {s * 0.55f, s * 0.55f}, {s * 0.4f, s * 0.5f}};
    p.FillPolygon(left, Hex(0x2f6fd6));
    p.FillPolygon(right, Hex(0xd63a3a));
    p.FillCircle({s * 0.5f, s * 0.66f}, s * 0.27f, kGoldDark);
    p.FillCircle({s * 0.5f, s * 0.66f}, s * 0.22f, kGold);
    p.FillStar({s * 0.5f, s * 0.66f}, s * 0.15f, s * 0.065f, kWhite);
}

/// Side views of guns, muzzle to the right: body, barrel, grip and, for long guns, a stock.
struct GunShape {
    // Horizontal positions as fractions of the icon's side. A stockStart that is not left of
    // bodyStart means no stock, as with the pistol, where both are 0.28.
    float barrelEnd, bodyStart, bodyEnd, stockStart;
    bool scope, pump;
};

void Gun(Pixmap& p, float s, const GunShape& g) {
    // Top edge of the barrel; every other part is placed relative to it, so changing it moves the
    // whole gun up or down.
    const float y = s * 0.42f;
    p.FillRect({s * g.bodyEnd, y}, {s * g.barrelEnd, y + s * 0.06f}, kDark);  // barrel
    p.FillRoundedRect({s * g.bodyStart, y - s * 0.04f}, {s * g.bodyEnd, y + s * 0.12f}, s * 0.02f,
                      kDark);  // body
    // The grip hangs from the body's rear and follows bodyStart, its lower end shifted 0.04
    // further back for the slant.
    const glm::vec2 grip[] = {{s * (g.bodyStart + 0.06f), y + s * 0.1f},
                              {s * (g.bodyStart + 0.16f), y + s * 0.1f},
                              {s * (g.bodyStart + 0.12f), y + s * 0.32f},
                              {s * (g.bodyStart + 0.02f), y + s * 0.32f}};
    p.FillPolygon(grip, kDark);
    if (g.stockStart < g.bodyStart) {
        const glm::vec2 stock[] = {{s * g.stockStart, y + s * 0.02f},
                                   {s * g.bodyStart, y - s * 0.02f},
                                   {s * g.bodyStart, y + s * 0.1f},
                                   {s * g.stockStart, y + s * 0.2f}};
        p.FillPolygon(stock, kWood);
    }
    // Scope and pump have fixed horizontal places that do not follow the body. They suit the
    // sniper's body (0.3 to 0.62) and the shotgun's bare barrel (0.55 to 0.94), so a gun of other
    // proportions needs these numbers checked.
    if (g.scope) p.FillRoundedRect({s * 0.38f, y - s * 0.14f}, {s * 0.62f, y - s * 0.06f}, s * 0.03f, kSteel);
    if (g.pump) p.FillRoundedRect({s * 0.62f, y + s * 0.06f}, {s * 0.8f, y + s * 0.12f}, s * 0.02f, kWood);
}

void Knife(Pixmap& p, float s) {
    // The top edge runs on to 0.92 but the bottom stops at 0.78, which makes the slanted point.
    // The blade starts at 0.42, where the guard ends.
    const glm::vec2 blade[] = {
        {s * 0.42f, s * 0.42f}, {s * 0.92f, s * 0.42f}, {s * 0.78f, s * 0.56f}, {s * 0.42f, s * 0.56f}};
    p.FillPolygon(blade, kSteel);
    p.FillRect({s * 0.38f, s * 0.36f}, {s * 0.42f, s * 0.62f}, kDark);
    p.FillRoundedRect({s * 0.1f, s * 0.43f}, {s * 0.38f, s * 0.55f}, s * 0.05f, kWood);
}

void DrawIcon(Pixmap& p, Icon icon, float s) {
    switch (icon) {
        case Icon::Coin:
            return Coin(p, s);
        case Icon::Crosshair:
            return Crosshair(p, s);
        case Icon::Grenade:
            return Grenade(p, s);
        case Icon::HealthKit:
            return HealthKit(p, s);
        case Icon::Lock:
            return Lock(p, s);
        case Icon::Medal:
            return Medal(p, s);
        case Icon::Pistol:
            return Gun(p, s, {0.72f, 0.28f, 0.55f, 0.28f, false, false});
        case Icon::Rifle:
            return Gun(p, s, {0.96f, 0.3f, 0.66f, 0.04f, false, false});
        case Icon::Shotgun:
            return Gun(p, s, {0.94f, 0.3f, 0.55f, 0.04f, false, true});
        case Icon::Sniper:
            return Gun(p, s, {0.98f, 0.3f, 0.62f, 0.02f, true, false});
        case Icon::Knife:
            return Knife(p, s);
        // Count is the number of icons and not a picture, so nothing is painted for it.
        case Icon::Count:
            return;
    }
}

struct NamedFlag {
    const char* country;
    FlagDesign design;
};

const std::vector<NamedFlag>& Flags() {
    using E = FlagDesign::Emblem;
    // Built on the first call and never changed afterwards, so pointers into it stay valid for
    // callers of FindFlag. A design with a single stripe is a plain field, and one that leaves out
    // the flag after its stripes is striped top to bottom.
    static const std::vector<NamedFlag> flags = {
        {"France", {{Hex(0x0055a4), kWhite, Hex(0xef4135)}, true}},
        {"Italy", {{Hex(0x009246), kWhite, Hex(0xce2b37)}, true}},
        {"Ireland", {{Hex(0x169b62), kWhite, Hex(0xff883e)}, true}},
        {"Belgium", {{Hex(0x000000), Hex(0xfae042), Hex(0xed2939)}, true}},
        {"Germany", {{Hex(0x000000), Hex(0xdd0000), Hex(0xffce00)}}},
        {"Russia", {{kWhite, Hex(0x0039a6), Hex(0xd52b1e)}}},
        {"Netherlands", {{Hex(0xae1c28), kWhite, Hex(0x21468b)}}},
        {"Austria", {{Hex(0xed2939), kWhite, Hex(0xed2939)}}},
        {"Indonesia", {{Hex(0xff0000), kWhite}}},
        {"Poland", {{kWhite, Hex(0xdc143c)}}},
        {"Ukraine", {{Hex(0x0057b7), Hex(0xffd700)}}},
        {"Japan", {{kWhite}, false, E::Circle, Hex(0xbc002d)}},
        {"Bangladesh", {{Hex(0x006a4e)}, false, E::Circle, Hex(0xf42a41)}},
        {"Switzerland", {{Hex(0xda291c)}, false, E::Cross, kWhite}},
        {"Vietnam", {{Hex(0xda251d)}, false, E::Star, Hex(0xffff00)}},
        {"Turkey", {{Hex(0xe30a17)}, false, E::Crescent, kWhite}},
        {"Pakistan", {{Hex(0x01411c)}, false, E::Crescent, kWhite}},
        {"India", {{Hex(0xff9933), kWhite, Hex(0x138808)}, false, E::Circle, Hex(0x000080)}},
        {"Brazil", {{Hex(0x009c3b)}, false, E::Circle, Hex(0x002776)}},
        {"China", {{Hex(0xde2910)}, false, E::Star, Hex(0xffde00)}},
    };
    return flags;
}

void DrawEmblem(Pixmap& p, const FlagDesign& d, float w, float h) {
    // Emblems are centred and sized by the height alone, so the flag's width does not distort
    // them.
    const glm::vec2 c(w / 2, h / 2);
    switch (d.emblem) {
        case FlagDesign::Emblem::None:
            break;
        case FlagDesign::Emblem::Circle:
            p.FillCircle(c, h * 0.24f, d.emblemColor);
            break;
        case FlagDesign::Emblem::Star:
            p.FillStar(c, h * 0.3f, h * 0.12f, d.emblemColor);
            break;
        case FlagDesign::Emblem::Cross:
            p.FillRect(c - glm::vec2(h * 0.08f, h * 0.3f), c + glm::vec2(h * 0.08f, h * 0.3f), d.emblemColor);
            p.FillRect(c - glm::vec2(h * 0.3f, h * 0.08f), c + glm::vec2(h * 0.3f, h * 0.08f), d.emblemColor);
            break;
        case FlagDesign::Emblem::Crescent: {
            // The crescent is a disc with a smaller one painted over it in the first stripe's
            // colour, so it needs at least one stripe and looks right only on a plain field. For a
            // height of 100 the large disc spans -34 to 18 from the centre and the small one -22
            // to 20, leaving a horn 12 thick on the left, open to the right where the star sits.
            p.FillCircle(c - glm::vec2(h * 0.08f, 0), h * 0.26f, d.emblemColor);
            p.FillCircle(c - glm::vec2(h * 0.01f, 0), h * 0.21f, d.stripes.front());
            p.FillStar(c + glm::vec2(h * 0.2f, 0), h * 0.1f, h * 0.04f, d.emblemColor);
            break;
        }
    }
}

}  // namespace

Pixmap RoundedPanel(int radius) {
    // Four radii per side leave a middle of two radii between the corners for the 9-slice to
    // stretch: radius 8 gives 32 pixels, 16 of them in the middle.
    Pixmap p(radius * 4, radius * 4);
    p.FillRoundedRect({0, 0}, {p.width(), p.height()}, float(radius), kWhite);
    return p;
}

Pixmap RoundedOutline(int radius, int thickness) {
    Pixmap p = RoundedPanel(radius);
    const float t = float(thickness);
    // The inner corner radius shrinks by the thickness so the line stays equally wide round the
    // bends: radius 8 and thickness 2 erase from 2 to 30 with radius 6. It never drops below 1,
    // even for a thickness above the radius.
    p.EraseRoundedRect({t, t}, {p.width() - t, p.height() - t}, std::max(1.0f, radius - t));
    return p;
}

Pixmap Disc(int size) {
    Pixmap p(size, size);
    // One pixel less than half the size keeps the edge clear of the picture's border: size 64
    // gives radius 31.
    p.FillCircle({size / 2.0f, size / 2.0f}, size / 2.0f - 1, kWhite);
    return p;
}

Pixmap Ring(int size, int thickness) {
    Pixmap p(size, size);
    // The thickness is taken inwards: size 64 and thickness 4 give radii 31 and 27.
    p.FillRing({size / 2.0f, size / 2.0f}, size / 2.0f - 1, size / 2.0f - 1 - float(thickness), kWhite);
    return p;
}

Pixmap IconPicture(Icon icon, int size) {
    Pixmap p(size, size);
    DrawIcon(p, icon, float(size));
    return p;
}

Pixmap Flag(const FlagDesign& design, int width) {
    // Integer division rounds down, so a width of 100 gives a height of 66.
    const int height = width * 2 / 3;
    Pixmap p(width, height);
    Pixmap mask(width, height);
    mask.FillRoundedRect({0, 0}, {width, height}, height * 0.08f, kWhite);
    const std::size_t n = std::max<std::size_t>(1, design.stripes.size());
    for (std::size_t i = 0; i < design.stripes.size(); ++i) {
        // A stripe's end is rounded up so that neighbours overlap instead of leaving a seam. With
        // three upright stripes on a width of 100, the first ends at 34 and the second, starting
        // at 33.3, paints over the excess.
        const float a = float(i) / n, b = float(i + 1) / n;
        if (design.vertical)
            p.FillRect({a * width, 0}, {std::ceil(b * width), float(height)}, design.stripes[i]);
        else
            p.FillRect({0, a * height}, {float(width), std::ceil(b * height)}, design.stripes[i]);
    }
    DrawEmblem(p, design, float(width), float(height));
    // Masking comes last so that stripes and emblem are cut by the same rounded corners.
    p.MultiplyAlpha(mask);
    return p;
}

const FlagDesign* FindFlag(std::string_view country) {
    // The name must match exactly, including case. The result points into the static table, so the
    // caller does not own it.
    for (const NamedFlag& f : Flags())
        if (country == f.country) return &f.design;
    return nullptr;
}

Pixmap Avatar(std::uint32_t seed, int size) {
    // A small hash spreads consecutive seeds over the palettes.
    std::uint32_t h = seed * 2654435761u;
    // Each call advances h, so the order of the picks is part of the result: adding or moving one
    // changes the avatars of existing seeds. The upper half is used because the low bits of such a
    // generator repeat quickly. For seed 0, h becomes 12345, whose upper half is 0, the first
    // background; then 3554416254, whose upper half 54236 modulo 5 is 1, the second shirt.
    auto pick = [&h](std::span<const std::uint32_t> palette) {
        h = h * 1103515245u + 12345u;
        return Hex(palette[(h >> 16) % palette.size()]);
    };
    constexpr std::array<std::uint32_t, 6> backgrounds = {0x3a86ff, 0x8338ec, 0xff006e,
                                                          0xfb5607, 0x2a9d8f, 0x264653};
    constexpr std::array<std::uint32_t, 5> skins = {0xf1c27d, 0xe0ac69, 0xc68642, 0x8d5524, 0xffdbac};
    constexpr std::array<std::uint32_t, 4> hair = {0x2b2118, 0x5a3825, 0xa0522d, 0x111111};
    constexpr std::array<std::uint32_t, 5> shirts = {0x1d3557, 0x6a994e, 0x9d0208, 0x495057, 0xbc6c25};
    const float s = float(size);
    Pixmap p(size, size);
    p.FillCircle({s / 2, s / 2}, s / 2 - 1, pick(backgrounds));
    Pixmap person(size, size);
    // The shoulders are a disc centred below the bottom edge, so just its top shows; head and hair
    // are then laid over it.
    person.FillCircle({s / 2, s * 1.05f}, s * 0.42f, pick(shirts));
    person.FillCircle({s / 2, s * 0.42f}, s * 0.2f, pick(skins));
    person.FillRoundedRect({s * 0.28f, s * 0.2f}, {s * 0.72f, s * 0.34f}, s * 0.06f, pick(hair));
    person.MultiplyAlpha(Disc(size));  // keep the person inside the round frame
    p.Composite(person);
    return p;
}

}  // namespace engine::generated_sprites
