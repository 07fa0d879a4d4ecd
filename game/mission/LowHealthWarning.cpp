/*
 * Each frame Update divides hit points by their maximum, and that share drives everything else.
 * Tint colours the bars and number from it, and Warn sets the warning flag and starts or stops the
 * loop. The glow then eases towards the flag, so Warn has to run before that step.
 */
#include "game/mission/LowHealthWarning.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/player/playercontroller.h"

namespace {

constexpr float kGlowRate = 3;  ///< vignette strength per second, in and out

// Without a UI manager the game counts as running.
bool Paused() {
    return GP_UIManagerScript::instance && GP_UIManagerScript::instance->isGamePause;
}

bool SoundOn() {
    return !SoundManagerScript::Instance || SoundManagerScript::Instance->isSound;
}

}  // namespace

glm::vec4 LowHealthWarning::HealthColor(float share) const {
    // A share of 0.75 gives (0.75 - 0.5) * 2 = 0.5, halfway from hurt to healthy; the cap keeps a
    // share above 1 at healthy.
    if (share >= 0.5f) return glm::mix(hurt, healthy, std::min((share - 0.5f) * 2, 1.0f));
    // With the threshold at 0.25, a share of 0.375 gives 0.5, and anything below the threshold
    // stays at critical. The threshold has to stay under 0.5, or the divisor is no longer
    // positive.
    return glm::mix(critical, hurt, std::clamp((share - threshold) / (0.5f - threshold), 0.0f, 1.0f));
}

// The player is dereferenced unchecked, so call this only when it exists.
void LowHealthWarning::Tint(float share) {
    const playercontroller& body = *player;
    const glm::vec4 color = HealthColor(share);
    for (const auto& bar : body.healthBar)
        if (engine::Image* image = bar.get()) image->color = color;
    if (engine::Text* label = body.healthtext.get()) label->color = color;
}

void LowHealthWarning::Update() {
    const playercontroller* body = player.get();
    const bool alive = body && body->hitpoints > 0;
    // A missing player or a maximum of zero counts as full health, which avoids the division and
    // raises no warning.
    const float share = body && body->maxhitpoints > 0 ? body->hitpoints / body->maxhitpoints : 1;
    if (body) Tint(share);
    Warn(alive && share < threshold);
    const float dt = engine::Time::unscaledDeltaTime();
    // At a rate of 3 a full fade takes a third of a second, in unscaled time so that it goes on
    // while game time is slowed or stopped.
    glow_ = std::clamp(glow_ + (warning_ ? dt : -dt) * kGlowRate, 0.0f, 1.0f);
    if (engine::Image* edges = vignette.get()) {
        // The glow swells with each beat of the loop.
        const float beat =
            0.5f + 0.5f * std::cos(6.2831853f * beatsPerSecond * engine::Time::realtimeSinceStartup());
        // The beat runs from 0 to 1, so the alpha swings between 55% and 100% of the eased
        // strength.
        edges->color.a = glow_ * (0.55f + 0.45f * beat);
    }
}

void LowHealthWarning::Warn(bool on) {
    warning_ = on;
    engine::AudioSource* loop = heartbeat.get();
    if (!loop) return;
    const bool beating = on && SoundOn() && !Paused();
    // Warn runs every frame; testing isPlaying limits Play and Stop to the moments of change.
    if (beating && !loop->isPlaying()) {
        loop->SetLoop(true);
        loop->Play();
    } else if (!beating && loop->isPlaying()) {
        loop->Stop();
    }
}

void LowHealthWarning::OnDisable() {
    if (engine::AudioSource* loop = heartbeat.get()) loop->Stop();
}
