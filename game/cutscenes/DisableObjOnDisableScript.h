#pragma once
// Switching this component off switches its whole object off.
#include "engine/core/Component.h"

class DisableObjOnDisableScript : public engine::Component {
public:
    void OnDisable() override;
};
