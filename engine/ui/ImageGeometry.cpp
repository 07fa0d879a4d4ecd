/*
 * Builds the triangle lists for UI pictures: whole quads, 9-slice panels and partly filled bars or
 * rings. The builders append to the caller's vector and leave its earlier contents alone.
 * AddFilled limits the amount and hands over to the linear or radial fill, both of which use UvAt
 * to crop the picture instead of squeezing it.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::image_geometry {
namespace {

glm::vec2 UvAt(const UIRect& rect, const glm::vec4& uv, glm::vec2 p) {
    // Maps a screen point to its place in the picture, uv holding the first corner in x, y and the
    // opposite one in z, w. The tiny minimum avoids dividing by zero on an empty rectangle.
    const glm::vec2 t = (p - rect.min) / glm::max(rect.size(), glm::vec2(1e-6f));
    return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
}

void AddTriangle(std::vector<Vertex2D>& out, const UIRect& rect, const glm::vec4& uv, const glm::vec4& color,
                 glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    for (glm::vec2 p : {a, b, c}) out.push_back({p, UvAt(rect, uv, p), color});
}

/// Sub-rectangle and matching picture part of a straight fill.
void AddLinearFill(std::vector<Vertex2D>& out, const UIRect& rect, const glm::vec4& uv,
                   const FillSettings& fill, const glm::vec4& color) {
    UIRect part = rect;
    const float a = fill.amount;
    // The origin alone chooses the axis; fill.method is not looked at here. With x from 100 to 300
    // and an amount of 0.25, Left keeps 100 to 150 and Right keeps 250 to 300.
    switch (fill.origin) {
        case FillOrigin::Left:
            part.max.x = rect.min.x + rect.width() * a;
            break;
        case FillOrigin::Right:
            part.min.x = rect.max.x - rect.width() * a;
            break;
        case FillOrigin::Bottom:
            part.min.y = rect.max.y - rect.height() * a;
            break;  // screen y grows down
        case FillOrigin::Top:
            part.max.y = rect.min.y + rect.height() * a;
            break;
    }
    // Texture coordinates come from the full rectangle, so the 100 to 150 part shows the first
    // quarter of the picture.
    const glm::vec2 uv0 = UvAt(rect, uv, part.min), uv1 = UvAt(rect, uv, part.max);
    AddQuad(out, part, {uv0.x, uv0.y, uv1.x, uv1.y}, color);
}

/// Screen angle (radians, 0 = right, growing clockwise on screen since y points down) of an origin.
float OriginAngle(FillOrigin origin) {
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Bottom:
            return kPi / 2;
        case FillOrigin::Left:
            return kPi;
        case FillOrigin::Top:
            return -kPi / 2;
    }
    return 0;
}

/// Where a ray from the centre at `angle` leaves the rectangle.
glm::vec2 EdgePoint(const UIRect& rect, float angle) {
    const glm::vec2 c = rect.center(), half = rect.size() * 0.5f;
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Distance along the ray to the vertical and to the horizontal edges; the nearer one is where
    // it leaves. A nearly parallel ray gets a huge distance so the other edge wins. With half
    // sizes 100 and 50 at 45 degrees these are about 141 and 71, so the point lies on the bottom
    // edge, 50 right of the centre.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

/// A fan from the centre, split at the corners so every slice has a straight outer edge.
void AddRadialFill(std::vector<Vertex2D>& out, const UIRect& rect, const glm::vec4& uv,
                   const FillSettings& fill, const glm::vec4& color) {
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    const float start = OriginAngle(fill.origin);
    const float sweep = kTwoPi * fill.amount * (fill.clockwise ? 1.0f : -1.0f);
    std::vector<float> angles{0};
    const glm::vec2 half = rect.size() * 0.5f;
    const float corner = std::atan2(half.y, half.x);
    // Adding two full turns keeps the fmod argument positive, so offsets fall between 0 and one
    // turn. On a square filled a quarter clockwise from Top, the corners lie at 45, 135, 225 and
    // 315 degrees; only 45 is inside the sweep, giving two triangles, 0 to 45 and 45 to 90.
    for (float cornerAngle :
         {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner, kTwoPi - corner}) {
        // Offset of this corner from the start, measured in the sweep's direction.
        float off = std::fmod((cornerAngle - start) * (fill.clockwise ? 1 : -1) + 2 * kTwoPi, kTwoPi);
        // Corners exactly at either end are left out, as they would add slices of no width.
        if (off > 0 && off < std::abs(sweep)) angles.push_back(off);
    }
    angles.push_back(std::abs(sweep));
    std::sort(angles.begin(), angles.end());
    const float dir = fill.clockwise ? 1.0f : -1.0f;
    // Offsets are positive for both directions; dir turns them back into screen angles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        AddTriangle(out, rect, uv, color, rect.center(), EdgePoint(rect, start + dir * angles[i]),
                    EdgePoint(rect, start + dir * angles[i + 1]));
}

}  // namespace

void AddQuad(std::vector<Vertex2D>& out, const UIRect& r, const glm::vec4& uv, const glm::vec4& color) {
    const Vertex2D tl{r.min, {uv.x, uv.y}, color}, tr{{r.max.x, r.min.y}, {uv.z, uv.y}, color};
    const Vertex2D bl{{r.min.x, r.max.y}, {uv.x, uv.w}, color}, br{r.max, {uv.z, uv.w}, color};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

void AddSliced(std::vector<Vertex2D>& out, const UIRect& rect, const Sprite& sprite, float borderScale,
               const glm::vec4& color) {
    // Border widths on screen (left, top, right, bottom), shrunk to fit a small rectangle.
    glm::vec4 b = sprite.border * borderScale;
    // Opposite borders shrink together when they do not fit: 16 + 16 on a width of 24 gives a
    // factor of 0.75, so 12 each and no middle.
    const float fitX = std::min(1.0f, rect.width() / std::max(b.x + b.z, 1e-6f));
    const float fitY = std::min(1.0f, rect.height() / std::max(b.y + b.w, 1e-6f));
    b *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    // Texture distance per unit of the sprite's size. The picture is cut at its own borders
    // whatever the borderScale, so scaling changes the thickness on screen and not the part shown:
    // a size of 32 with borders of 8 and uv 0 to 1 cuts at 0.25 and 0.75.
    const glm::vec2 texel =
        glm::vec2(sprite.uv.z - sprite.uv.x, sprite.uv.w - sprite.uv.y) / glm::max(sprite.size, glm::vec2(1));
    const float us[4] = {sprite.uv.x, sprite.uv.x + sprite.border.x * texel.x,
                         sprite.uv.z - sprite.border.z * texel.x, sprite.uv.z};
    const float vs[4] = {sprite.uv.y, sprite.uv.y + sprite.border.y * texel.y,
                         sprite.uv.w - sprite.border.w * texel.y, sprite.uv.w};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const UIRect cell{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
            // Missing borders or a squeezed middle leave cells without area, which would only add
            // empty triangles.
            if (cell.width() <= 0 || cell.height() <= 0) continue;
            AddQuad(out, cell, {us[col], vs[row], us[col + 1], vs[row + 1]}, color);
        }
}

void AddFilled(std::vector<Vertex2D>& out, const UIRect& rect, const glm::vec4& uv, const FillSettings& fill,
               const glm::vec4& color) {
    // The fills rely on an amount above 0 and at most 1, so a clamped copy is passed on.
    FillSettings f = fill;
    f.amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (f.amount <= 0) return;
    if (f.method == FillMethod::Radial360)
        AddRadialFill(out, rect, uv, f, color);
    else
        AddLinearFill(out, rect, uv, f, color);
}

float Area(std::span<const Vertex2D> t) {
    float area = 0;
    // Leftover vertices that do not make a full triangle are ignored. Taking the absolute value
    // makes the winding irrelevant, and overlapping triangles count twice; a 10 by 4 quad gives 20
    // + 20 = 40.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 a = t[i + 1].position - t[i].position, b = t[i + 2].position - t[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

}  // namespace engine::image_geometry
