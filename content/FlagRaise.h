#pragma once
// Runs the flag up its pole as the zone is held, and back down when the hold starts over.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace storyModeAlt {
class mode_CaptureFlag;
}

class FlagRaise : public engine::Component {
public:
    engine::Ref<storyModeAlt::mode_CaptureFlag> zone;
    engine::Ref<engine::GameObject> cloth;
    float bottom = 1, top = 4.4f;  ///< heights of the cloth on the pole, metres

    void LateUpdate() override;
};
