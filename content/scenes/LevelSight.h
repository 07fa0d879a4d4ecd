#pragma once
// Lines of sight over a level's own shapes, before anything of it is in the physics world: which
// points a camera sees a place from, and from where a camera can fly in to such a point.
#include <glm/vec3.hpp>

namespace engine {
struct LevelData;
}

namespace content {

/// The segment from `a` to `b` passes clear of every shape (each taken as its turned box; glass
/// is seen through).
bool ClearSight(const engine::LevelData& level, const glm::vec3& a, const glm::vec3& b);
/// `point` lies inside no shape, with `margin` metres to spare.
bool InOpenAir(const engine::LevelData& level, const glm::vec3& point, float margin);

struct Vantage {
    glm::vec3 eye{0};       ///< where the camera ends, seeing the place whole
    glm::vec3 approach{0};  ///< a point before it on a clear line, to fly in from
};

/// A camera's last stop over `place` (a point on the floor with something a man's height on it):
/// in the open, with a clear look at it from knee to head, preferably from the side of `from`,
/// about six metres off and with the longest clear way in. None found: false.
bool FindVantage(const engine::LevelData& level, const glm::vec3& place, const glm::vec3& from, Vantage& out);

}  // namespace content
