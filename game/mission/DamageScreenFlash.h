#pragma once
// The full-screen hit and death overlay the player controller's damage screen animator drives: its
// clips call "FlashHit" (a short red flash that fades) and "FlashDeath" (the screen goes dark red
// and stays so).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class DamageScreenFlash : public engine::Component {
public:
    engine::Ref<engine::Image> overlay;  ///< full-screen, red
    float hitAlpha = 0.42f, hitSeconds = 0.35f;
    float deathAlpha = 0.6f;

    void FlashHit();
    void FlashDeath();
    /// Strength of the overlay now (0..1 of full opacity).
    float alpha() const { return alpha_; }

    void Update() override;

    VASK_MESSAGES(engine::Component, engine::Msg("FlashHit", &DamageScreenFlash::FlashHit),
                  engine::Msg("FlashDeath", &DamageScreenFlash::FlashDeath))

private:
    float alpha_ = 0;
    bool dead_ = false;
};
