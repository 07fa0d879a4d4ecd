#pragma once
// A hostage held in the level: kneeling, hands tied, until the rescue zone's hold frees them; then
// they stand and follow the player on the navmesh, and the mission is won once they are inside
// the extraction zone.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class NavAgent;
}  // namespace engine

namespace storyModeAlt {

class HostageScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> kneeling, standing;  ///< the two poses of the model
    engine::Ref<engine::GameObject> extraction;          ///< shown once freed: the way out
    glm::vec3 extractionSize{6, 3, 6};                   ///< the extraction zone's extent
    float followDistance = 2.5f;                         ///< metres kept behind the player

    void Awake() override;
    void Update() override;

    /// Untie the hostage: up on their feet and after the player.
    void Free();
    bool freed() const { return freed_; }
    bool out() const { return out_; }

private:
    void Follow();
    bool InExtraction() const;
    engine::Ref<engine::NavAgent> agent_;
    bool freed_ = false;
    bool out_ = false;
};

}  // namespace storyModeAlt
