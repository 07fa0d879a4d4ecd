#pragma once
// The mode choice: a marker shows the chosen mode, which becomes the data holder's mode. While the
// mode panel shows, the objects behind it are hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ModeSelectionScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> selectionMarkers;  ///< by mode id
    std::vector<engine::Ref<engine::GameObject>> ObjToDisable;

    void OnEnable() override;
    void OnDisable() override;
    void OnModeSelectWithID(int id);
};
