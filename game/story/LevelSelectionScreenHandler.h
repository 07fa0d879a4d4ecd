#pragma once
// A numbered button of the paged mission grid starts its mission: buttons are named "1", "2", …
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}
class EpisodeMissionSelectionScript;

class LevelSelectionScreenHandler : public engine::Component {
public:
    engine::Ref<EpisodeMissionSelectionScript> grid;

    void LevelClick(const engine::Button& button);
};
