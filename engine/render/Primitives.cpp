#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr int kSegments = 20;  // around the Y axis of round shapes
constexpr int kRings = 12;     // from pole to pole of a sphere (even: a capsule splits at the middle)

class MeshBuilder {
public:
    std::uint32_t Add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        vertices_.push_back({position, glm::normalize(normal), uv});
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }

    /// A triangle, wound so that it faces the way its vertex normals point.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& va = vertices_[a];
        const auto& vb = vertices_[b];
        const auto& vc = vertices_[c];
        const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }

    /// Two triangles over four vertices given around the quad.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// A flat rectangle from `corner` spanned by `u` and `v`, facing `normal`.
    void Face(glm::vec3 corner, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
        const auto a = Add(corner, normal, {0, 0});
        const auto b = Add(corner + u, normal, {1, 0});
        const auto c = Add(corner + u + v, normal, {1, 1});
        const auto d = Add(corner + v, normal, {0, 1});
        Quad(a, b, c, d);
    }

    /// Rows of vertices joined into quads: row r, column s at r * (columns + 1) + s from `first`.
    void Grid(std::uint32_t first, int rows, int columns) {
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (int r = 0; r < rows; ++r)
            for (int s = 0; s < columns; ++s) {
                const std::uint32_t i = first + static_cast<std::uint32_t>(r) * stride + s;
                Quad(i, i + 1, i + stride + 1, i + stride);
            }
    }

    /// A disc of radius `radius` at height `y` facing up or down.
    void Disc(float radius, float y, float facing) {
        const glm::vec3 normal(0, facing, 0);
        const auto centre = Add({0, y, 0}, normal, {0.5f, 0.5f});
        const std::uint32_t first = centre + 1;
        for (int s = 0; s <= kSegments; ++s) {
            const float t = glm::two_pi<float>() * s / kSegments;
            Add({radius * std::cos(t), y, radius * std::sin(t)}, normal,
                {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
        }
        for (std::uint32_t s = 0; s < kSegments; ++s) Triangle(centre, first + s, first + s + 1);
    }

    /// A sphere of `radius`; a capsule when `stretch` > 0 pulls the halves that far up and down.
    void LatLong(float radius, float stretch) {
        const auto first = vertexCount();
        int ringsAdded = 0;
        for (int r = 0; r <= kRings; ++r) {
            const float polar = glm::pi<float>() * r / kRings;
            const bool upper = r <= kRings / 2, lower = r > kRings / 2 || (r == kRings / 2 && stretch > 0);
            if (upper) AddRing(radius, polar, stretch), ++ringsAdded;
            if (lower) AddRing(radius, polar, -stretch), ++ringsAdded;
        }
        Grid(first, ringsAdded - 1, kSegments);
    }

    /// The side of a cylinder of `radius` from y = -1 to y = 1.
    void Tube(float radius) {
        const auto first = vertexCount();
        for (float y : {1.0f, -1.0f})
            for (int s = 0; s <= kSegments; ++s) {
                const float t = glm::two_pi<float>() * s / kSegments;
                const glm::vec3 normal(std::cos(t), 0, std::sin(t));
                Add(normal * radius + glm::vec3(0, y, 0), normal,
                    {static_cast<float>(s) / kSegments, (y + 1) * 0.5f});
            }
        Grid(first, 1, kSegments);
    }

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }

    Mesh Finish() { return Mesh(std::move(vertices_), std::move(indices_)); }

private:
    void AddRing(float radius, float polar, float offsetY) {
        for (int s = 0; s <= kSegments; ++s) {
            const float t = glm::two_pi<float>() * s / kSegments;
            const glm::vec3 normal(std::sin(polar) * std::cos(t), std::cos(polar),
                                   std::sin(polar) * std::sin(t));
            Add(normal * radius + glm::vec3(0, offsetY, 0), normal,
                {static_cast<float>(s) / kSegments, 1 - polar / glm::pi<float>()});
        }
    }

    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

Mesh BuildBox() {
    MeshBuilder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0), u(0), v(0);
            normal[axis] = side;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            b.Face(normal * 0.5f - (u + v) * 0.5f, u, v, normal);
        }
    return b.Finish();
}

}  // namespace

Mesh Primitives::Build(PrimitiveType type) {
    MeshBuilder b;
    switch (type) {
        case PrimitiveType::Box:
            return BuildBox();
        case PrimitiveType::Cylinder:
            b.Tube(0.5f);
            b.Disc(0.5f, 1, 1);
            b.Disc(0.5f, -1, -1);
            break;
        case PrimitiveType::Sphere:
            b.LatLong(0.5f, 0);
            break;
        case PrimitiveType::Capsule:
            b.LatLong(0.5f, 0.5f);
            break;
        case PrimitiveType::Plane:
            b.Face({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0});
            break;
        case PrimitiveType::Quad:
            b.Face({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
            break;
    }
    return b.Finish();
}

std::shared_ptr<const Mesh> Primitives::Get(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 6> shared;
    auto& mesh = shared[static_cast<std::size_t>(type)];
    if (!mesh) mesh = std::make_shared<const Mesh>(Build(type));
    return mesh;
}

}  // namespace engine
