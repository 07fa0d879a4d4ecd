#pragma once
// A bot's own floating health bar: full at the health the bot started with, emptying with it, and
// turned to face the player while it shows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class HealthScript;
}  // namespace engine
class FloatingBar;

class HeathBarControler : public engine::Component {
public:
    engine::Ref<engine::GameObject> healthCanvas;  ///< the bar's holder; updated only while it shows
    engine::Ref<FloatingBar> healthBar;            ///< the filled bar

    void Start() override;
    void Update() override;

private:
    void FacePlayer(engine::GameObject& canvas) const;

    engine::Ref<engine::HealthScript> bot_;
    float maxHealth = 0;
};
