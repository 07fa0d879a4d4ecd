#pragma once
// The one-tap flag picker: a flag chosen here is stored, shown in the menu, and the picker closes
// home; the first choice also marks the menu's flag hint done ("MMT").
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

class CountrySelectionScreenHandler : public engine::Component {
public:
    std::vector<engine::Sprite> flagsSprites;  ///< by flag id
    engine::Ref<engine::Image> menuFlag;       ///< the main menu's flag
    std::function<void()> goHome;

    void OnFlagClick(int flagID);
};
