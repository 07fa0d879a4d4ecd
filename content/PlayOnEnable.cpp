/*
 * Plays the AudioSource found on its own object; without one, nothing happens.
 */
#include "content/PlayOnEnable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace content {

void PlayOnEnable::OnEnable() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace content
