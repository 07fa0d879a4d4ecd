#pragma once
// Marks left on the world: bullet holes by surface, scorches of blasts. Each mark lies flat on the
// surface it was put on (following that object if it moves, gone with it), stays a while, then
// fades out; when too many are about the oldest goes first. The renderer draws them all in one
// batch over the opaque world.
//   engine::Decals::Add(engine::DecalKind::Scorch, hit.point, hit.normal, 2.5f);
#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/FrameData.h"

namespace engine {

class GameObject;

class Decals {
public:
    static constexpr std::size_t kCapacity = 96;  ///< marks kept at once; the oldest goes first
    static constexpr float kLifetime = 30;        ///< seconds a mark stays fully visible
    static constexpr float kFadeSeconds = 6;      ///< then it fades out over this long

    /// Put a mark of `kind` and `size` metres across on the surface at `point` facing `normal`, on
    /// the current renderer (nothing without one). With `on` it sticks to that object.
    static void Add(DecalKind kind, glm::vec3 point, glm::vec3 normal, float size, GameObject* on = nullptr);

    /// The same on this store, at game time `now`.
    void Place(DecalKind kind, glm::vec3 point, glm::vec3 normal, float size, GameObject* on, float now);
    /// Forget the marks that have faded out by `now` or whose object is gone.
    void Prune(float now);
    /// Append the triangles of the marks a camera seeing `layerMask` has within `reach` of `eye`.
    void Expand(std::uint32_t layerMask, glm::vec3 eye, float reach, float now,
                std::vector<DecalVertex>& out) const;
    std::size_t count() const { return decals_.size(); }
    void Clear() { decals_.clear(); }

    /// How visible a mark `age` seconds old is: 1, then down to 0 over the fade.
    static float Opacity(float age);
    /// Two triangles of a square mark of `size` lying on the plane through `centre` facing `normal`,
    /// turned so its u axis runs along `tangent`.
    static void AppendQuad(std::vector<DecalVertex>& out, glm::vec3 centre, glm::vec3 normal,
                           glm::vec3 tangent, float size, DecalKind kind, float opacity, float seed);

private:
    struct Decal {
        DecalKind kind;
        float size;
        float born;
        float seed;
        // The point and the tips of its normal and tangent: in world space, or in the space of the
        // object it sticks to, so an odd scale there maps them back unchanged.
        glm::vec3 point, normalTip, tangentTip;
        Ref<GameObject> anchor;
        bool anchored;
    };

    std::deque<Decal> decals_;
    std::uint32_t placed_ = 0;
};

}  // namespace engine
