#pragma once
// Hides objects once a flag is set in the store (for example a "no ads" purchase hiding ad
// buttons): each time it is enabled, a non-zero integer under `tag` deactivates `objToDisable`.
// A flag that is off touches nothing, so objects hidden earlier stay hidden.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class GenericCheckVorlaStatus : public engine::Component {
public:
    std::string tag;  ///< the store key tested
    std::vector<engine::Ref<engine::GameObject>> objToDisable;

    void OnEnable() override;
};
