#pragma once
// The leader of a squad of bots. Its followers keep a wedge formation behind it while nobody is
// fighting; in a fight each bot fights for itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class FormationFollower;

class SquadCaptain : public Component {
public:
    float spacing = 2.5f;  ///< metres between neighbours of the wedge

    /// Make these the squad (replacing the old one) and give each its place in the wedge.
    void SetSquad(const std::vector<FormationFollower*>& members);

    void OnDestroy() override;

private:
    std::vector<Ref<FormationFollower>> squad_;
};

}  // namespace engine
