/*
 * Collects the hits reported during a frame and turns the strongest into one marker in LateUpdate,
 * which then animates its colour and size by age. ShowHit only records; Begin restarts the age and
 * plays the sound, so a new hit replaces a marker still fading.
 */
#include "game/mission/HitMarker.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManagerScript.h"

namespace {

constexpr float kPopScale = 1.35f;  ///< the cross starts this much larger and settles

}  // namespace

void HitMarker::ShowHit(Hit hit) {
    // Relies on the order of the enum: None, Body, Head, Kill, weakest first.
    pending_ = std::max(pending_, hit);
}

const HitMarker::Look& HitMarker::LookOf(Hit hit) const {
    switch (hit) {
        case Hit::Kill:
            return kill;
        case Hit::Head:
            return head;
        default:
            return body;
    }
}

void HitMarker::Begin(Hit hit) {
    shown_ = hit;
    age_ = 0;
    const Look& look = LookOf(hit);
    const bool soundOn = !SoundManagerScript::Instance || SoundManagerScript::Instance->isSound;
    if (engine::AudioSource* s = source.get(); s && look.sound && soundOn) s->PlayOneShot(look.sound);
}

void HitMarker::LateUpdate() {
    if (pending_ != Hit::None) Begin(pending_);
    pending_ = Hit::None;
    engine::Image* cross = marker.get();
    if (!cross) return;
    // Real time: a kill that freezes the game still shows its marker fading.
    age_ += engine::Time::unscaledDeltaTime();
    const Look& look = LookOf(shown_);
    const float t = std::clamp(age_ / look.seconds, 0.0f, 1.0f);
    cross->color = look.color;
    // The fade starts slowly: halfway through, t = 0.5 leaves 75 % of the look's alpha.
    cross->color.a *= shown_ == Hit::None ? 0 : 1 - t * t;
    // The extra size is gone after a quarter of the time: factor 1.35 at t = 0, 1.175 at 0.125, 1
    // from 0.25 on.
    if (auto* rt = cross->GetComponent<engine::RectTransform>())
        rt->sizeDelta = glm::vec2(look.size * (1 + (kPopScale - 1) * std::max(0.0f, 1 - 4 * t)));
}
