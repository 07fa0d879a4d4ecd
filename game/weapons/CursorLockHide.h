#pragma once
// Keeps the mouse pointer hidden and held in the window for as long as it runs, so the mouse only
// turns the view.
#include "engine/core/Component.h"

class CursorLockHide : public engine::Component {
public:
    void Start() override;
    void Update() override;
};
