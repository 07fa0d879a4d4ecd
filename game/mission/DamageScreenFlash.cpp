#include "game/mission/DamageScreenFlash.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void DamageScreenFlash::FlashHit() {
    if (!dead_) alpha_ = std::max(alpha_, hitAlpha);
}

void DamageScreenFlash::FlashDeath() {
    dead_ = true;
    alpha_ = deathAlpha;
}

void DamageScreenFlash::Update() {
    // Real time: the flash fades also while a result screen freezes the game.
    if (!dead_) alpha_ = std::max(0.0f, alpha_ - hitAlpha / hitSeconds * engine::Time::unscaledDeltaTime());
    if (engine::Image* image = overlay.get()) image->color.a = alpha_;
}
