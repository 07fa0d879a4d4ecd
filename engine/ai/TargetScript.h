#pragma once
// A soldier others can see, aim at and fight: a bot or the human player. It belongs to a team and
// names itself with a member id, which bullets write into their victims' hit records.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class HealthScript;

/// Team A is the player's side (the player, teammates and companions); team B the enemy side.
inline constexpr int kTeamA = 0;
inline constexpr int kTeamB = 1;

inline bool AreHostile(int teamA, int teamB) {
    return teamA != teamB;
}

class TargetScript : public Component {
public:
    int teamID = kTeamB;
    int memberID = -1;         ///< who this soldier is, for kill credit
    float aimHeight = 1.3f;    ///< height of the chest above the object's origin
    Ref<HealthScript> health;  ///< found on the object when not set; none: never dies

    /// Where shooters aim: the chest.
    glm::vec3 AimPoint() const;
    bool IsAlive() const;
    /// World velocity over the last frame (from the change of position).
    glm::vec3 velocity() const { return velocity_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    glm::vec3 lastPosition_{0};
    glm::vec3 velocity_{0};
};

}  // namespace engine
