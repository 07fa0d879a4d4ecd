/*
 * Paints landscape pictures in code from a table of colours and shapes, and hands them out as
 * shared sprites. Paint layers a picture from back to front: sky and sun, far ridge, optional
 * skyline, near ridge, ground. PaintBackdrops makes the whole set, which a worker can do early;
 * UseBackdropsPaintedAhead stores that result, and Backdrop takes from it or paints the picture on
 * the spot. Both ways run the same code with fixed seeds, so the pictures come out the same.
 */
#include "content/scenes/Backdrops.h"

#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "content/MadeAhead.h"
#include "engine/ui/Pixmap.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"

namespace content {
namespace {

constexpr int kWidth = 640, kHeight = 360;

/// The colours and shapes of one landscape.
struct Landscape {
    glm::vec4 skyTop, skyHorizon, sun, farRidge, nearRidge, ground;
    glm::vec2 sunAt;
    float sunRadius;
    bool skyline;  ///< buildings on the far ridge
};

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}

void PaintSky(engine::Pixmap& p, const Landscape& b) {
    for (int y = 0; y < kHeight; ++y) {
        // The blend reaches the horizon colour at 70% of the height, row 252 of 360, and the clamp
        // holds it there below.
        const float t = static_cast<float>(y) / (kHeight * 0.7f);
        p.FillRect({0, y}, {kWidth, y + 1}, Mix(b.skyTop, b.skyHorizon, t > 1 ? 1 : t));
    }
    p.FillCircle(b.sunAt, b.sunRadius * 1.8f, {b.sun.r, b.sun.g, b.sun.b, 0.18f});
    p.FillCircle(b.sunAt, b.sunRadius, b.sun);
}

/// A jagged ridge through the picture at height `base`, peaks up to `rise` pixels higher.
void PaintRidge(engine::Pixmap& p, float base, float rise, std::uint32_t seed, glm::vec4 color) {
    std::vector<glm::vec2> points{{0, kHeight}};
    for (int x = 0; x <= kWidth; x += 40) {
        // The unsigned product wraps around, which gives a repeatable pseudo-random sequence. Its
        // top byte, 0 to 255, sets the peak: with base 230 and rise 70, points lie between rows
        // 230 and 160.
        seed = seed * 1664525u + 1013904223u;
        points.push_back({static_cast<float>(x), base - rise * static_cast<float>(seed >> 24) / 255});
    }
    points.push_back({kWidth, kHeight});
    p.FillPolygon(points, color);
}

void PaintSkyline(engine::Pixmap& p, float base, glm::vec4 color, glm::vec4 window) {
    std::uint32_t seed = 7;
    for (int x = 0; x < kWidth;) {
        seed = seed * 1664525u + 1013904223u;
        // Four seed bits give widths from 18 to 63 in steps of 3, and six others give heights from
        // 20 to 83. The drawn block is 2 pixels narrower, leaving a gap to its neighbour.
        const int width = 18 + static_cast<int>(seed >> 28) * 3;
        const float height = 20 + static_cast<float>((seed >> 20) & 63);
        p.FillRect({x, base - height}, {x + width - 2, base + 2}, color);
        // Window rows are 9 pixels apart, and a row is lit when the two seed bits picked by its
        // height are both zero.
        for (float y = base - height + 6; y < base - 4; y += 9)
            if (((seed >> static_cast<int>(y) % 16) & 3) == 0) p.FillRect({x + 4, y}, {x + 8, y + 4}, window);
        x += width;
    }
}

engine::Pixmap Paint(const Landscape& b) {
    engine::Pixmap p(kWidth, kHeight);
    PaintSky(p, b);
    PaintRidge(p, 230, 70, 3, b.farRidge);
    if (b.skyline) PaintSkyline(p, 236, b.farRidge, Mix(b.sun, glm::vec4(1), 0.3f));
    PaintRidge(p, 290, 40, 11, b.nearRidge);
    p.FillRect({0, 320}, {kWidth, kHeight}, b.ground);
    return p;
}

const std::array<Landscape, kBackdrops>& Designs() {
    static const std::array<Landscape, kBackdrops> designs{{
        {{0.10f, 0.10f, 0.24f, 1},
         {0.98f, 0.55f, 0.28f, 1},
         {1, 0.86f, 0.55f, 1},
         {0.20f, 0.14f, 0.24f, 1},
         {0.11f, 0.08f, 0.14f, 1},
         {0.07f, 0.05f, 0.09f, 1},
         {430, 210},
         34,
         true},
        {{0.25f, 0.52f, 0.80f, 1},
         {0.86f, 0.80f, 0.62f, 1},
         {1, 0.98f, 0.85f, 1},
         {0.70f, 0.52f, 0.34f, 1},
         {0.52f, 0.36f, 0.22f, 1},
         {0.38f, 0.26f, 0.16f, 1},
         {150, 80},
         26,
         false},
        {{0.02f, 0.04f, 0.10f, 1},
         {0.10f, 0.20f, 0.32f, 1},
         {0.92f, 0.94f, 1, 1},
         {0.06f, 0.10f, 0.16f, 1},
         {0.03f, 0.05f, 0.09f, 1},
         {0.02f, 0.03f, 0.06f, 1},
         {520, 70},
         16,
         true},
    }};
    return designs;
}

/// The pictures painted ahead on a worker.
MadeAhead<int, engine::Pixmap>& Ahead() {
    static MadeAhead<int, engine::Pixmap> ahead;
    return ahead;
}

engine::Pixmap PaintBackdrop(int index) {
    // `index` must lie between 0 and kBackdrops - 1, as the fallback below indexes the table
    // unchecked.
    if (std::optional<engine::Pixmap> picture = Ahead().Take(index)) return std::move(*picture);
    return Paint(Designs()[static_cast<std::size_t>(index)]);
}

}  // namespace

BackdropPictures PaintBackdrops() {
    BackdropPictures pictures;
    for (int i = 0; i < kBackdrops; ++i) pictures.emplace(i, Paint(Designs()[static_cast<std::size_t>(i)]));
    return pictures;
}

void UseBackdropsPaintedAhead(std::future<BackdropPictures> pictures) {
    Ahead().Use(std::move(pictures));
}

engine::Sprite Backdrop(int index) {
    return engine::UISystem::Current().sprites().Painted("Backdrop" + std::to_string(index),
                                                         [index] { return PaintBackdrop(index); });
}

}  // namespace content
