/*
 * Draws shapes into an RGBA byte buffer whose colours are not premultiplied by alpha. Most shapes
 * hand Paint a bounding box and a signed distance turned into coverage, and Paint calls back for
 * each pixel with some coverage: PaintColor blends there, EraseRoundedRect lowers alpha.
 * FillPolygon scans rows itself and needs distances only near its outline; FillStar builds on it.
 * FillRect stands apart by overwriting pixels, which is how the constructor sets the background.
 */
#include "engine/ui/Pixmap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// A channel in [0, 1] as a byte, rounding half up (as lround does for these non-negative values,
/// without its library call).
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

/// Coverage of a pixel by a shape from its signed distance (negative inside), one pixel of blur.
float Cover(float distance) {
    // The outline itself (distance 0) gets 0.5; half a pixel inside is full and half a pixel
    // outside is nothing.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

/// Off the corners' quarter circles the distance is the nearer straight side's, with no square root.
float RoundedBoxDistance(glm::vec2 p, glm::vec2 center, glm::vec2 half, float r) {
    // Measured from the box shrunk by r on each side: both parts positive means p lies in a corner
    // region, where the arc decides.
    const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(r);
    if (q.x <= 0 || q.y <= 0) return std::max(q.x, q.y) - r;
    return glm::length(q) - r;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // t is the nearest point's place along the segment, held to its ends. The small floor keeps a
    // zero-length segment from dividing by zero, so a capsule with a equal to b becomes a circle.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

float PolygonDistance(glm::vec2 p, std::span<const glm::vec2> pts) {
    float d = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
        // Even-odd test with a ray to the right. Exactly one end must be above p, so a horizontal
        // edge never reaches the division and a vertex shared by two edges is not counted twice.
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

}  // namespace

Pixmap::Pixmap(int width, int height, glm::vec4 fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height * 4) {
    FillRect({0, 0}, {width, height}, fill);
}

// No bounds check: x and y must lie inside the picture, as the loops in Composite and
// MultiplyAlpha ensure.
glm::vec4 Pixmap::At(int x, int y) const {
    const std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Source-over for colours stored without premultiplied alpha, hence the division by outA. White at
// 0.5 over opaque black gives alpha 1 and grey 128; over an empty pixel it stays white with alpha
// 0.5. When both alphas are 0 the guard avoids dividing by zero.
void Pixmap::Blend(int x, int y, glm::vec4 color, float coverage) {
    std::uint8_t* p = Pixel(x, y);
    const float a = color.a * coverage;
    if (a >= 1) {  // opaque paint covers what was there: the colour itself, as the sums below give
        for (int i = 0; i < 3; ++i) p[i] = Byte(color[i]);
        p[3] = 255;
        return;
    }
    const glm::vec4 dst = glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    const float outA = a + dst.a * (1 - a);
    const glm::vec3 rgb =
        outA > 0 ? (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA : glm::vec3(0);
    const glm::vec4 out(rgb, outA);
    for (int i = 0; i < 4; ++i) p[i] = Byte(out[i]);
}

template <class Coverage, class Op>
void Pixmap::Paint(glm::vec2 min, glm::vec2 max, Coverage coverage, Op op) {
    // Grown by a pixel because the soft edge reaches half a pixel past the shape, then clipped to
    // the picture so that op gets valid coordinates only.
    const int x0 = std::max(0, int(std::floor(min.x)) - 1), y0 = std::max(0, int(std::floor(min.y)) - 1);
    const int x1 = std::min(width_, int(std::ceil(max.x)) + 1),
              y1 = std::min(height_, int(std::ceil(max.y)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Sampled at the pixel's centre, hence the half.
            const float c = coverage(glm::vec2(x + 0.5f, y + 0.5f));
            if (c > 0) op(x, y, c);
        }
}

template <class Coverage>
void Pixmap::PaintColor(glm::vec2 min, glm::vec2 max, glm::vec4 color, Coverage coverage) {
    Paint(min, max, coverage, [&](int x, int y, float c) { Blend(x, y, color, c); });
}

void Pixmap::EraseRoundedRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 center = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // A radius over half the shorter side is cut to it, so an oversized one gives a pill shape.
    const float r = std::min({radius, half.x, half.y});
    Paint(
        min, max, [&](glm::vec2 p) { return Cover(RoundedBoxDistance(p, center, half, r)); },
        [&](int x, int y, float c) {
            // Only alpha changes and the colour bytes stay: alpha 200 under coverage 0.25 becomes
            // 150.
            Pixel(x, y)[3] = static_cast<std::uint8_t>(std::lround(Pixel(x, y)[3] * (1 - c)));
        });
}

void Pixmap::Composite(const Pixmap& over) {
    // Differing sizes are tolerated: just the overlap from the top-left corner is touched.
    for (int y = 0; y < std::min(height_, over.height_); ++y)
        for (int x = 0; x < std::min(width_, over.width_); ++x) Blend(x, y, over.At(x, y), 1);
}

void Pixmap::MultiplyAlpha(const Pixmap& mask) {
    for (int y = 0; y < std::min(height_, mask.height_); ++y)
        for (int x = 0; x < std::min(width_, mask.width_); ++x)
            Pixel(x, y)[3] = static_cast<std::uint8_t>(std::lround(Pixel(x, y)[3] * mask.At(x, y).a));
}

// Writes the colour outright, alpha included, so a transparent colour clears. Corners are cut to
// whole pixels with no soft edge: x from 2.7 to 5.9 fills columns 2 to 4. Channels must be within
// 0 to 1, since nothing clamps them here.
void Pixmap::FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    const int x0 = std::max(0, int(min.x)), y0 = std::max(0, int(min.y));
    const int x1 = std::min(width_, int(max.x)), y1 = std::min(height_, int(max.y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = Pixel(x, y);
            for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(color[i] * 255));
        }
}

void Pixmap::FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color) {
    const glm::vec2 center = (min + max) * 0.5f, half = (max - min) * 0.5f;
    const float r = std::min({radius, half.x, half.y});
    PaintColor(min, max, color, [&](glm::vec2 p) { return Cover(RoundedBoxDistance(p, center, half, r)); });
}

void Pixmap::FillCircle(glm::vec2 center, float radius, glm::vec4 color) {
    PaintColor(center - radius, center + radius, color,
               [&](glm::vec2 p) { return Cover(glm::length(p - center) - radius); });
}

void Pixmap::FillRing(glm::vec2 center, float outer, float inner, glm::vec4 color) {
    PaintColor(center - outer, center + outer, color, [&](glm::vec2 p) {
        const float d = glm::length(p - center);
        // The larger distance wins, so a pixel must be inside outer and outside inner. With outer
        // 10 and inner 6, d = 8 gives -2 (full) and d = 5 gives 1 (none).
        return Cover(std::max(d - outer, inner - d));
    });
}

// Row by row: pixel centres between the row's edge crossings are inside, and only pixels within a
// pixel of an edge need the distance to the outline for their soft coverage. The same picture as
// the distance at every pixel of the bounding box, at a fraction of the cost.
void Pixmap::FillPolygon(std::span<const glm::vec2> points, glm::vec4 color) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const int y0 = std::max(0, int(std::floor(lo.y)) - 1), y1 = std::min(height_, int(std::ceil(hi.y)) + 1);
    const int x0 = std::max(0, int(std::floor(lo.x)) - 1), x1 = std::min(width_, int(std::ceil(hi.x)) + 1);
    std::vector<float> crossings;
    std::vector<std::pair<float, float>> nearEdges;  // x spans within a pixel of an edge
    for (int y = y0; y < y1; ++y) {
        const float cy = float(y) + 0.5f;
        crossings.clear();
        nearEdges.clear();
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const glm::vec2 a = points[j], b = points[i];
            // Same half-open rule as PolygonDistance, so both agree on what is inside.
            if ((b.y > cy) != (a.y > cy)) crossings.push_back((a.x - b.x) * (cy - b.y) / (a.y - b.y) + b.x);
            // The part of the edge inside the band cy ± 1, widened by a pixel on both sides.
            const float bandLo = cy - 1, bandHi = cy + 1;
            if (std::max(a.y, b.y) < bandLo || std::min(a.y, b.y) > bandHi) continue;
            const auto xAt = [&](float y) { return a.y == b.y ? a.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); };
            const float ya = std::clamp(bandLo, std::min(a.y, b.y), std::max(a.y, b.y));
            const float yb = std::clamp(bandHi, std::min(a.y, b.y), std::max(a.y, b.y));
            // A level edge has no single x for a given y, so its whole width counts. For an edge
            // from (0,0) to (10,10) and cy 5.5, the band meets it from 4.5 to 6.5, and the span
            // becomes 3.5 to 7.5.
            const float xa = a.y == b.y ? std::min(a.x, b.x) : xAt(ya), xb = a.y == b.y ? std::max(a.x, b.x) : xAt(yb);
            nearEdges.emplace_back(std::min(xa, xb) - 1, std::max(xa, xb) + 1);
        }
        // upper_bound below needs them in order.
        std::sort(crossings.begin(), crossings.end());
        for (int x = x0; x < x1; ++x) {
            const float cx = float(x) + 0.5f;
            const bool nearEdge = std::any_of(nearEdges.begin(), nearEdges.end(),
                                              [cx](const auto& span) { return cx >= span.first && cx <= span.second; });
            if (nearEdge) {
                // The pixel is finished here; falling through to the crossing count would blend it
                // twice, which shows with translucent colours.
                if (const float c = Cover(PolygonDistance({cx, cy}, points)); c > 0) Blend(x, y, color, c);
                continue;
            }
            // An odd number of crossings to the left means inside: with crossings at 2 and 8, cx
            // 5.5 has passed one and is painted, while 9.5 has passed two and is not.
            const auto passed = std::upper_bound(crossings.begin(), crossings.end(), cx) - crossings.begin();
            if (passed % 2 == 1) Blend(x, y, color, 1);
        }
    }
}

void Pixmap::FillCapsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 color) {
    PaintColor(glm::min(a, b) - radius, glm::max(a, b) + radius, color,
               [&](glm::vec2 p) { return Cover(SegmentDistance(p, a, b) - radius); });
}

void Pixmap::FillStar(glm::vec2 center, float outer, float inner, glm::vec4 color) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, since y grows downward, and steps 36 degrees, alternating outer tips
        // with inner notches.
        const float angle = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 ? inner : outer;
        pts.push_back(center + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    FillPolygon(pts, color);
}

}  // namespace engine
