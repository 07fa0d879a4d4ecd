#include "engine/nav/NavAgent.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/DetourMesh.h"
#include "engine/nav/Navigation.h"

namespace engine {

namespace {

constexpr int kMaxCorners = 32;
/// Farther than this from where the agent last put its transform, something else moved it.
constexpr float kMovedTolerance = 1e-3f;

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 delta = to - from;
    const float length = glm::length(delta);
    return length <= maxStep ? to : from + delta * (maxStep / length);
}

}  // namespace

/// The agent's hold on the mesh: the polygons from where it stands to the end of its path.
struct NavAgent::Corridor {
    dtPathCorridor polys;
    DetourMesh* mesh = nullptr;
    std::uint32_t generation = 0;
    glm::vec3 lastPosition{0};
    bool wantsPath = false;  ///< a destination is set and not reset
    bool hasPath = false;

    Corridor() { polys.init(DetourMesh::kMaxPathPolys); }
    glm::vec3 position() const { return ToVec(polys.getPos()); }

    /// The level direction to the next turn of the path (zero at the end), and the walk left.
    glm::vec3 NextCorner(float& remaining) {
        float corners[kMaxCorners * 3];
        unsigned char flags[kMaxCorners];
        dtPolyRef refs[kMaxCorners];
        const int count =
            polys.findCorners(corners, flags, refs, kMaxCorners, &mesh->query(), &mesh->filter());
        remaining = 0;
        glm::vec3 from = position();
        for (int i = 0; i < count; ++i) {
            remaining += glm::distance(from, ToVec(&corners[i * 3]));
            from = ToVec(&corners[i * 3]);
        }
        if (count == kMaxCorners) remaining += glm::distance(from, ToVec(polys.getTarget()));
        glm::vec3 heading = count > 0 ? ToVec(corners) - position() : glm::vec3(0);
        heading.y = 0;
        return glm::length(heading) > 0 ? glm::normalize(heading) : heading;
    }
};

NavAgent::NavAgent() : corridor_(std::make_unique<Corridor>()) {}

NavAgent::~NavAgent() = default;

bool NavAgent::hasPath() const {
    return corridor_->hasPath;
}

bool NavAgent::isOnNavMesh() const {
    const NavMesh* mesh = Navigation::Current().navMesh();
    return mesh != nullptr && corridor_->mesh == &mesh->detour() &&
           corridor_->generation == Navigation::Current().meshGeneration();
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    destination_ = target;
    corridor_->wantsPath = true;
    pending_ = Attach();
    if (!pending_) status_ = NavPathStatus::Invalid;
    return pending_;
}

void NavAgent::ResetPath() {
    corridor_->wantsPath = false;
    corridor_->hasPath = false;
    pending_ = false;
    status_ = NavPathStatus::Invalid;
    remaining_ = std::numeric_limits<float>::infinity();
}

bool NavAgent::Warp(const glm::vec3& position) {
    ResetPath();
    velocity_ = glm::vec3(0);
    if (!Attach()) return false;
    glm::vec3 nearest;
    const dtPolyRef ref = corridor_->mesh->Nearest(position, DetourMesh::kSnapExtents, &nearest);
    if (ref == 0) return false;
    corridor_->polys.reset(ref, &nearest.x);
    transform().SetPosition(nearest);
    corridor_->lastPosition = nearest;
    return true;
}

/// Make sure the corridor stands on the current mesh where the transform is; after a new mesh or
/// an outside move it starts again there, and a wanted path is planned afresh.
bool NavAgent::Attach() {
    const Navigation& navigation = Navigation::Current();
    NavMesh* mesh = navigation.navMesh();
    Corridor& c = *corridor_;
    const glm::vec3 position = transform().position();
    if (isOnNavMesh() && glm::distance(position, c.lastPosition) <= kMovedTolerance) return true;
    c.mesh = nullptr;
    c.hasPath = false;
    if (mesh == nullptr) return false;
    glm::vec3 nearest;
    const dtPolyRef ref = mesh->detour().Nearest(position, DetourMesh::kSnapExtents, &nearest);
    if (ref == 0) return false;
    c.polys.reset(ref, &nearest.x);
    c.mesh = &mesh->detour();
    c.generation = navigation.meshGeneration();
    c.lastPosition = position;
    pending_ = pending_ || c.wantsPath;
    return true;
}

void NavAgent::Plan() {
    Corridor& c = *corridor_;
    std::vector<dtPolyRef> polys;
    glm::vec3 end;
    status_ = c.mesh->FindPolys(c.polys.getFirstPoly(), c.position(), destination_, polys, end);
    pending_ = false;
    c.hasPath = status_ != NavPathStatus::Invalid;
    if (c.hasPath) c.polys.setCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
}

void NavAgent::Update() {
    if (!Attach()) {
        velocity_ = glm::vec3(0);
        return;
    }
    if (pending_) Plan();
    Steer(Time::deltaTime());
}

/// Head for the next corner at up to `speed`, braking to stop at `stoppingDistance` from the end.
void NavAgent::Steer(float deltaTime) {
    Corridor& c = *corridor_;
    glm::vec3 desired{0};
    if (c.hasPath) {
        const glm::vec3 heading = c.NextCorner(remaining_);
        if (!isStopped && remaining_ > stoppingDistance && glm::length(heading) > 0) {
            const float braking = std::sqrt(2 * acceleration * (remaining_ - stoppingDistance));
            desired = heading * std::min(speed, braking);
        }
    }
    velocity_ = MoveTowards(velocity_, desired, acceleration * deltaTime);
    if (glm::length(velocity_) > speed)
        velocity_ = speed > 0 ? glm::normalize(velocity_) * speed : glm::vec3(0);
    glm::vec3 step = velocity_ * deltaTime;
    if (glm::length(step) == 0) return;
    if (c.hasPath && glm::length(step) > remaining_)
        step *= remaining_ / glm::length(step);  // not past the end
    const glm::vec3 next = c.position() + step;
    c.polys.movePosition(&next.x, &c.mesh->query(), &c.mesh->filter());
    transform().SetPosition(c.position());
    c.lastPosition = transform().position();
    Turn(deltaTime);
}

/// Turn about Y towards the direction of travel at up to `angularSpeed`.
void NavAgent::Turn(float deltaTime) {
    if (velocity_.x * velocity_.x + velocity_.z * velocity_.z < 1e-4f) return;
    const float target = glm::degrees(std::atan2(velocity_.x, velocity_.z));
    const float current = transform().eulerAngles().y;
    const float delta = std::remainder(target - current, 360.0f);
    const float turn = std::clamp(delta, -angularSpeed * deltaTime, angularSpeed * deltaTime);
    transform().SetRotation(Transform::Euler({0, current + turn, 0}));
}

}  // namespace engine
