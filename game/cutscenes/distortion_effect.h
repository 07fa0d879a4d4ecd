#pragma once
// The shimmer an enemy's death sends through the air: the scene's one effect object, moved to the
// fallen bot and shown for a few seconds. A second copy in a scene removes itself.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class distortion_effect : public engine::Component {
public:
    static distortion_effect* Instance;

    engine::Ref<engine::GameObject> Effect;
    float _stopAfter = 3;  ///< seconds of scaled time the effect shows

    void Awake() override;
    void OnDestroy() override;
    /// Show the effect; it goes off _stopAfter seconds after this call (a call while it shows
    /// schedules one more stop, it does not restart the showing).
    void playEffect();
    void StopEffect();
    /// Move the scene's effect to `where` and play it, when the scene has one.
    static void PlayAt(const glm::vec3& where);

    VASK_MESSAGES(engine::Component, engine::Msg("StopEffect", &distortion_effect::StopEffect))
};
