#pragma once
// A sound that starts by itself: each time its object is switched on, its sound source plays.
#include "engine/core/Component.h"

namespace content {

class PlayOnEnable : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace content
