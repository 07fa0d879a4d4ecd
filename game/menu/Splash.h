#pragma once
// Starter of the first scene: goes on to the main menu through the loading screen.
#include <string>

#include "engine/core/Component.h"

class Splash : public engine::Component {
public:
    std::string SceneName = "MainMenu";

    void Start() override;
};
