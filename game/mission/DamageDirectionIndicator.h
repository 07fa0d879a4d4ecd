#pragma once
// Shows where the shots come from: a red arc round the crosshair points at whoever hit the player
// (in front at the top, behind at the bottom) and fades over a second and a half, turning with the
// view and following the shooter while it shows. Up to three shooters show at once. It sits on the
// player, which the bots' rounds tell who fired them ("ShotBy").
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class DamageDirectionIndicator : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> arcs;  ///< full-screen-centred arcs, drawn pointing up
    float fadeSeconds = 1.5f;
    float peakAlpha = 0.8f;

    /// A round of `shooter` struck the player.
    void ShotBy(engine::GameObject* shooter);
    /// Screen turn of the arc, degrees clockwise from straight up, for a shot from `from`.
    float ArcAngle(const glm::vec3& from) const;

    void LateUpdate() override;
    /// A fallen player's arcs go with it.
    void OnDisable() override;

    VASK_MESSAGES(engine::Component, engine::Msg("ShotBy", &DamageDirectionIndicator::ShotBy))

private:
    struct Mark {
        engine::Ref<engine::GameObject> shooter;
        glm::vec3 lastSeen{0};
        float age = 1e9f;
    };
    Mark& SlotFor(const engine::GameObject* shooter);

    std::vector<Mark> marks_;
};
