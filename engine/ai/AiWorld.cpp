/*
 * Keeps the lists of targets, bots and cover spots, and answers what a fight asks of them. Targets
 * and bots stay listed from Register to Unregister; the lists hold bare pointers, so each entry
 * must be unregistered before its object goes. A cover spot turns from free to held in ClaimCover
 * and back in ReleaseCover, which unregistering a bot also calls. A noise goes straight to the
 * bots in earshot and is not stored.
 */
#include "engine/ai/AiWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/ai/AIBaseScript.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

/// Cover shields when it faces the threat within this angle (cosine).
constexpr float kCoverFacingCos = 0.5f;

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void Remove(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

glm::vec3 FacingDirection(float yawDegrees) {
    const float yaw = glm::radians(yawDegrees);
    return {std::sin(yaw), 0, std::cos(yaw)};
}

}  // namespace

AiWorld& AiWorld::Current() {
    return *Engine::Current().GetKit<AiWorld>();
}

void AiWorld::Register(TargetScript& target) {
    AddOnce(targets_, target);
}

void AiWorld::Unregister(TargetScript& target) {
    Remove(targets_, target);
}

void AiWorld::Register(AIBaseScript& bot) {
    AddOnce(bots_, bot);
}

void AiWorld::Unregister(AIBaseScript& bot) {
    Remove(bots_, bot);
    ReleaseCover(bot);
}

void AiWorld::SetCoverPoints(const std::vector<CoverPoint>& points) {
    cover_.clear();
    for (const CoverPoint& p : points) cover_.push_back({p, {}});
}

std::optional<CoverPoint> AiWorld::ClaimCover(AIBaseScript& bot, const glm::vec3& from,
                                              const glm::vec3& threat, float maxDistance) {
    // The bot's old spot is given up first, so it holds one at most and may win the same one
    // again; when nothing suits, it ends up with none.
    ReleaseCover(bot);
    CoverSpot* best = nullptr;
    float bestDistance = maxDistance;
    for (CoverSpot& spot : cover_) {
        if (spot.holder) continue;
        glm::vec3 toThreat = threat - spot.point.position;
        // Facing is a flat direction, so height is left out. A threat straight above or below then
        // leaves a zero vector, which normalize could not handle.
        toThreat.y = 0;
        if (glm::length(toThreat) < 1e-3f) continue;
        // A cosine of 0.5 is 60 degrees: a spot with facing 0 looks along +z, so it shields
        // against a threat 45 degrees off (0.71) but not 90 (0).
        if (glm::dot(FacingDirection(spot.point.facing), glm::normalize(toThreat)) < kCoverFacingCos)
            continue;
        const float distance = glm::distance(from, spot.point.position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &spot;
        }
    }
    if (best == nullptr) return std::nullopt;
    best->holder = &bot;
    return best->point;
}

void AiWorld::ReleaseCover(const AIBaseScript& bot) {
    for (CoverSpot& spot : cover_)
        if (spot.holder.get() == &bot) spot.holder.reset();
}

void AiWorld::EmitNoise(const glm::vec3& position, float radius, int team) {
    // Hear runs inside this loop, so it must not register or unregister bots.
    for (AIBaseScript* bot : bots_)
        if (glm::distance(bot->transform().position(), position) <= radius) bot->Hear(position, team);
}

void AiWorld::OnSceneUnloading() {
    cover_.clear();
}

TargetScript* AiWorld::NearestVisibleHostile(int team, const glm::vec3& eye, const TargetScript* self,
                                             const std::function<bool(TargetScript&)>& canSee) const {
    std::vector<std::pair<float, TargetScript*>> candidates;
    for (TargetScript* t : targets_)
        if (t != self && AreHostile(team, t->teamID) && t->IsAlive())
            candidates.emplace_back(glm::distance(eye, t->AimPoint()), t);
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, t] : candidates)
        if (canSee(*t)) return t;
    return nullptr;
}

}  // namespace engine
