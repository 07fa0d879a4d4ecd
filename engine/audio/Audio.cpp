/*
 * Keeps lists of raw pointers to voices, enabled sources and enabled listeners, and pushes pause,
 * volume and pose changes through them. Play lists a voice and hands ownership to the caller, so
 * Forget has to take it out before it dies. The order in Animate matters: the listener pose comes
 * first because sources work out distance from it, then the sources update their voices, then
 * voices advance, and the back-end mixes last.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/OpenALAudio.h"
#include "engine/core/Engine.h"

namespace engine {

Audio& Audio::Current() {
    auto* kit = Engine::Current().GetKit<Audio>();
    assert(kit && "no audio kit in this engine");
    return *kit;
}

std::unique_ptr<Audio> Audio::Create(bool wantDevice) {
    if (!wantDevice) return std::make_unique<NullAudio>();
    if (auto device = OpenALAudio::CreateDevice()) return device;
    return std::make_unique<NullAudio>();
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    for (AudioVoice* voice : voices_) voice->SetListenerPaused(paused);
}

void Audio::SetMixVolume(AudioMix mix, float volume) {
    mixVolumes_[static_cast<int>(mix)] = std::clamp(volume, 0.0f, 1.0f);
    for (AudioSource* source : sources_) source->ApplySettings();
}

void Audio::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyListener(pose_, masterVolume_);
}

void Audio::SetHeadphones(bool on) {
    headphones_ = ApplyHeadphones(on);
}

std::unique_ptr<AudioVoice> Audio::Play(std::shared_ptr<const AudioClip> clip,
                                        const VoiceSettings& settings) {
    auto voice = NewVoice(std::move(clip), settings);
    voice->kit_ = this;
    voices_.push_back(voice.get());
    // SetPaused reaches just the voices already listed, so one started during a pause has to be
    // told here.
    voice->SetListenerPaused(paused_);
    return voice;
}

void Audio::Forget(AudioVoice& voice) {
    std::erase(voices_, &voice);
}

void Audio::Animate(float, float unscaledDeltaTime) {
    UpdateListener();
    for (AudioSource* source : sources_) source->FollowObject();
    for (AudioVoice* voice : voices_) voice->Advance(unscaledDeltaTime);
    Mix(unscaledDeltaTime);
}

void Audio::UpdateListener() {
    // With no listener enabled the last pose stays in force.
    if (listeners_.empty()) return;
    const Transform& t = listeners_.back()->transform();
    pose_ = {t.position(), t.forward(), t.up()};
    ApplyListener(pose_, masterVolume_);
}

}  // namespace engine
