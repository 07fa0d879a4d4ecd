#pragma once
// Beside the knife: while it is out the crosshair fades away (a blade has no sights), the objects
// that only make sense with a gun hide and the knife model shows; put away, all three come back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class KnifeHandler : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> crossHairCG;               ///< the crosshair's canvas group
    engine::Ref<engine::GameObject> knifObj;                    ///< the knife to show
    std::vector<engine::Ref<engine::GameObject>> objToDisable;  ///< hidden while the knife is out

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool knifeOut);
};
