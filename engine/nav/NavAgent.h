#pragma once
// A bot's legs on the navmesh: given a destination it plans a path and walks its object's
// transform along it every frame, turning to face where it goes, and stops within
// `stoppingDistance` of the end. Agents do not steer around each other.
#include <glm/vec3.hpp>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavAgent : public Component {
public:
    float speed = 3.5f;          ///< top speed, m/s; 0 halts the agent where it is
    float angularSpeed = 120;    ///< turn rate, degrees/s
    float acceleration = 8;      ///< m/s², also used to brake before the end
    float stoppingDistance = 0;  ///< stop this far from the destination
    float radius = 0.5f;         ///< body radius, for code that spaces bots; the mesh keeps walls away
    bool isStopped = false;      ///< keep the path but stand still

    NavAgent();
    ~NavAgent() override;

    /// Plan a path to `target` on the next update. False when the agent is not on a navmesh.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    /// Forget the path and stop.
    void ResetPath();
    /// Jump to the mesh point nearest `position`, dropping the path. False when none is near.
    bool Warp(const glm::vec3& position);

    bool pathPending() const { return pending_; }
    NavPathStatus pathStatus() const { return status_; }
    bool hasPath() const;
    /// Distance left along the path; infinite while no path is known.
    float remainingDistance() const { return remaining_; }
    glm::vec3 velocity() const { return velocity_; }
    bool isOnNavMesh() const;

    void Update() override;

private:
    struct Corridor;

    bool Attach();
    void Plan();
    void Steer(float deltaTime);
    void Turn(float deltaTime);

    std::unique_ptr<Corridor> corridor_;
    glm::vec3 destination_{0};
    glm::vec3 velocity_{0};
    float remaining_ = std::numeric_limits<float>::infinity();
    NavPathStatus status_ = NavPathStatus::Invalid;
    bool pending_ = false;
};

}  // namespace engine
