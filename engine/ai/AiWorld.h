#pragma once
// The shooter-AI kit: who is in the fight (every live TargetScript), the bots that listen, the
// level's cover points and which bot holds each, and gunshot noise. Add it before creating bots:
//   engine.AddKit<engine::AiWorld>(std::make_unique<engine::AiWorld>());
#include <glm/vec3.hpp>
#include <optional>
#include <functional>
#include <vector>

#include "engine/core/Kit.h"
#include "engine/core/Object.h"
#include "engine/level/LevelData.h"

namespace engine {

class AIBaseScript;
class TargetScript;

class AiWorld : public Kit {
public:
    /// The current engine's AI kit (the kit must have been added).
    static AiWorld& Current();

    void Register(TargetScript& target);
    void Unregister(TargetScript& target);
    void Register(AIBaseScript& bot);
    void Unregister(AIBaseScript& bot);
    const std::vector<TargetScript*>& targets() const { return targets_; }
    /// The nearest living target hostile to `team`, measured from `eye`, that `canSee` accepts
    /// (nearest first, so the sight test runs as few times as possible); null when there is none.
    TargetScript* NearestVisibleHostile(int team, const glm::vec3& eye, const TargetScript* self,
                                        const std::function<bool(TargetScript&)>& canSee) const;

    /// The cover points bots may use (a level's own list, usually).
    void SetCoverPoints(const std::vector<CoverPoint>& points);
    /// The nearest free cover point within `maxDistance` of `from` that shields against a threat at
    /// `threat`; it is held for `bot` until released.
    std::optional<CoverPoint> ClaimCover(AIBaseScript& bot, const glm::vec3& from, const glm::vec3& threat,
                                         float maxDistance);
    void ReleaseCover(const AIBaseScript& bot);

    /// A gunshot (or any loud sound) of a soldier of `team` at `position`, heard within `radius`.
    void EmitNoise(const glm::vec3& position, float radius, int team);

    void OnSceneUnloading() override;

private:
    struct CoverSpot {
        CoverPoint point;
        Ref<AIBaseScript> holder;
    };
    std::vector<TargetScript*> targets_;
    std::vector<AIBaseScript*> bots_;
    std::vector<CoverSpot> cover_;
};

}  // namespace engine
