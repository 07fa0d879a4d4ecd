#pragma once
// A placeholder list: numbered empty rows from a template, shown while no board has loaded.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class GameRankingHandlerScript : public engine::Component {
public:
    int count = 100;
    engine::Prefab rowTemplate;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::ScrollRect> scroll;

    /// Rows "Rank_0" … "Rank_<count-1>", then the list at its top.
    void Start() override;
};
