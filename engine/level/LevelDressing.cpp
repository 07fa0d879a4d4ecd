#include "engine/level/LevelDressing.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kProud = 0.03f;  ///< how far dressing stands out of the face it is fixed to
const glm::vec3 kLockBars{0.3f, 0.3f, 0.32f};
const glm::vec3 kFrameWhite{0.82f, 0.82f, 0.78f};
const glm::vec3 kDoorSteel{0.28f, 0.32f, 0.36f};

/// Places pieces in a block's frame turned so that +U runs along a chosen horizontal axis of the
/// block (and +W along the other), whatever its rotation.
struct Frame {
    const StaticShape& block;
    bool alongZ;  ///< U is the block's own Z axis

    float U() const { return alongZ ? block.size.z : block.size.x; }
    float W() const { return alongZ ? block.size.x : block.size.z; }

    StaticShape Piece(glm::vec3 centre, glm::vec3 size, const glm::vec3& color, SurfaceTag surface) const {
        if (alongZ) {
            std::swap(centre.x, centre.z);
            std::swap(size.x, size.z);
        }
        StaticShape piece;
        piece.position = block.position + Transform::Euler(block.eulerAngles) * centre;
        piece.eulerAngles = block.eulerAngles;
        piece.size = size;
        piece.material.color = color;
        piece.surface = surface;
        return piece;
    }
};

void AddContainerFrame(const Frame& f, std::vector<StaticShape>& out) {
    const glm::vec3 colour = f.block.material.color * 0.85f;
    const float u = f.U() / 2, w = f.W() / 2, h = f.block.size.y / 2, post = 0.16f;
    for (float su : {-1.0f, 1.0f})
        for (float sw : {-1.0f, 1.0f}) {
            const glm::vec3 at{su * (u - post / 2 + kProud), 0, sw * (w - post / 2 + kProud)};
            out.push_back(f.Piece(at, {post, f.block.size.y + 0.02f, post}, colour, SurfaceTag::Metal));
        }
    // The top rails, where the corrugation stops; the bottom ones hide in the ground's shade.
    for (float sw : {-1.0f, 1.0f}) {
        const glm::vec3 at{0, h - 0.07f, sw * (w + kProud / 2)};
        out.push_back(f.Piece(at, {f.U() - 0.1f, 0.14f, 0.06f + kProud}, colour, SurfaceTag::Metal));
    }
}

/// Two door leaves on the +U end, each with a locking bar.
void AddContainerDoors(const Frame& f, std::vector<StaticShape>& out) {
    const float end = f.U() / 2 + 0.015f, leaf = f.W() / 2 - 0.12f, height = f.block.size.y - 0.32f;
    for (float side : {-1.0f, 1.0f}) {
        const float middle = side * (leaf / 2 + 0.01f);
        out.push_back(f.Piece({end, 0, middle}, {0.03f, height, leaf}, f.block.material.color * 0.95f,
                              SurfaceTag::Metal));
        out.push_back(f.Piece({end + 0.03f, 0, middle + side * 0.25f * leaf}, {0.04f, height - 0.1f, 0.04f},
                              kLockBars, SurfaceTag::Metal));
    }
}

/// Horizontal position along a wall (from its middle) for a door `width` wide that keeps clear of
/// the glass in `blocked` (intervals along the wall): the middle if free, else the free gap nearest
/// it; none when the glass leaves no gap wide enough.
std::optional<float> DoorSpot(std::vector<std::pair<float, float>> blocked, float wall, float width) {
    blocked.emplace_back(-1e9f, -wall / 2 + 0.3f);
    blocked.emplace_back(wall / 2 - 0.3f, 1e9f);
    std::sort(blocked.begin(), blocked.end());
    std::optional<float> best;
    float bestDistance = 1e9f;
    float reach = blocked.front().second;
    for (std::size_t i = 1; i < blocked.size(); ++i) {
        const float gapStart = reach, gapEnd = blocked[i].first;
        if (gapEnd - gapStart >= width) {
            const float spot = std::clamp(0.0f, gapStart + width / 2, gapEnd - width / 2);
            if (std::abs(spot) < bestDistance) best = spot, bestDistance = std::abs(spot);
        }
        reach = std::max(reach, blocked[i].second);
    }
    return best;
}

/// The stretches of the building's -W wall (along U) that glass low enough to meet a door covers.
std::vector<std::pair<float, float>> GlassAlong(const Frame& f, const LevelData& level, float doorTop) {
    std::vector<std::pair<float, float>> blocked;
    const glm::quat toLocal = glm::conjugate(Transform::Euler(f.block.eulerAngles));
    for (const StaticShape& pane : level.shapes) {
        if (pane.surface != SurfaceTag::Glass) continue;
        glm::vec3 local = toLocal * (pane.position - f.block.position);
        if (f.alongZ) std::swap(local.x, local.z);
        const float reach = std::max(pane.size.x, pane.size.z) / 2 + 0.1f;  // and its frame
        const float bottom = local.y - pane.size.y / 2 + f.block.size.y / 2;
        if (std::abs(local.z + f.W() / 2) > 0.5f || bottom > doorTop) continue;
        blocked.emplace_back(local.x - reach, local.x + reach);
    }
    return blocked;
}

}  // namespace

std::vector<StaticShape> LevelDressing::Container(const StaticShape& box) {
    const Frame f{box, box.size.z > box.size.x};
    std::vector<StaticShape> out;
    AddContainerFrame(f, out);
    AddContainerDoors(f, out);
    return out;
}

std::vector<StaticShape> LevelDressing::Building(const StaticShape& box, const LevelData& level) {
    // The door goes in the wall that faces the middle of the map: the -W side of a frame whose
    // -W axis points that way.
    const glm::vec3 toMiddle = glm::conjugate(Transform::Euler(box.eulerAngles)) * -box.position;
    const bool alongZ = std::abs(toMiddle.x) > std::abs(toMiddle.z);
    StaticShape turned = box;
    const bool flip = alongZ ? toMiddle.x > 0 : toMiddle.z > 0;
    if (flip) turned.eulerAngles.y += 180;  // the -W side is then the one facing the middle
    const Frame f{turned, alongZ};
    const float width = 1.0f, height = 2.2f, bottom = -box.size.y / 2;
    const std::optional<float> spot = DoorSpot(GlassAlong(f, level, height + 0.2f), f.U(), width + 0.3f);
    if (!spot) return {};
    const float u = *spot, face = -f.W() / 2 - kProud / 2;
    std::vector<StaticShape> out;
    out.push_back(
        f.Piece({u, bottom + height / 2, face}, {width, height, kProud * 2}, kDoorSteel, SurfaceTag::Metal));
    for (float side : {-1.0f, 1.0f})
        out.push_back(f.Piece({u + side * (width / 2 + 0.06f), bottom + height / 2 + 0.06f, face - 0.01f},
                              {0.12f, height + 0.12f, kProud * 2 + 0.04f}, kFrameWhite, SurfaceTag::Metal));
    out.push_back(f.Piece({u, bottom + height + 0.06f, face - 0.01f}, {width, 0.12f, kProud * 2 + 0.04f},
                          kFrameWhite, SurfaceTag::Metal));
    return out;
}

std::vector<StaticShape> LevelDressing::WindowFrame(const StaticShape& pane) {
    // The pane's thin side is its depth; the frame runs round the other two.
    const Frame f{pane, pane.size.x < pane.size.z};
    const float u = f.U() / 2, h = pane.size.y / 2, depth = f.W() + 0.08f, bar = 0.08f;
    std::vector<StaticShape> out;
    for (float side : {-1.0f, 1.0f}) {
        out.push_back(f.Piece({side * (u + bar / 2), 0, 0}, {bar, pane.size.y + 2 * bar, depth}, kFrameWhite,
                              SurfaceTag::Metal));
        out.push_back(
            f.Piece({0, side * (h + bar / 2), 0}, {f.U(), bar, depth}, kFrameWhite, SurfaceTag::Metal));
    }
    out.push_back(f.Piece({0, -h - bar - 0.04f, 0}, {f.U() + 0.3f, 0.08f, depth + 0.2f}, {0.6f, 0.6f, 0.58f},
                          SurfaceTag::Concrete));
    return out;
}

std::vector<StaticShape> LevelDressing::Dress(const LevelData& level) {
    std::vector<StaticShape> out;
    for (const StaticShape& shape : level.shapes) {
        std::vector<StaticShape> pieces;
        if (shape.kind == ShapeKind::Box && shape.style == ShapeStyle::Container) pieces = Container(shape);
        if (shape.kind == ShapeKind::Box && shape.style == ShapeStyle::Building)
            pieces = Building(shape, level);
        if (shape.kind == ShapeKind::Box && shape.surface == SurfaceTag::Glass) pieces = WindowFrame(shape);
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    return out;
}

}  // namespace engine
