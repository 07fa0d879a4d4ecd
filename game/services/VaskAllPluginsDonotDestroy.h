#pragma once
// Keeps the services object (ads manager, its listeners, analytics) alive across scene loads.
#include "engine/core/Component.h"

class VaskAllPluginsDonotDestroy : public engine::Component {
public:
    void Start() override;
};
