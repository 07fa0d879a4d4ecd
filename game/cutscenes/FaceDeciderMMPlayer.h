#pragma once
// Gives a menu soldier one of several faces each time he appears.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class FaceDeciderMMPlayer : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> faces;

    void OnEnable() override;
};
