#pragma once
// A banner that pops in each time it is switched on: it starts a little larger and settles to its
// own size, which also gives back a size an auto-hide took away when it last went.
#include "engine/core/Component.h"

class PopInOnShow : public engine::Component {
public:
    float startScale = 1.6f;
    float seconds = 0.15f;  ///< real time to settle

    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0;
};
