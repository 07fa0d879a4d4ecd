/*
 * Plays one main clip in voice_ plus overlapping one-shots, and works out how each voice should
 * sound. Changes to volume, pitch, distances and the like go through ApplySettings, which builds
 * fresh settings with SettingsFor and hands them to the main voice and the one-shots. Play and
 * PlayOneShot do nothing until OnEnable has registered the source with the kit, which then calls
 * FollowObject once per frame.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

/// The player's volume for this half of the mix (full without an audio kit).
float MixGain(AudioMix mix) {
    const Audio* audio = Engine::HasCurrent() ? Engine::Current().GetKit<Audio>() : nullptr;
    return audio ? audio->mixVolume(mix) : 1;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The main voice ends with its clip, so the new one is silent until Play; one-shots carry on.
    voice_.reset();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplySettings();
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetMinDistance(float metres) {
    minDistance_ = std::max(metres, 0.0f);
    ApplySettings();
}

void AudioSource::SetMaxDistance(float metres) {
    maxDistance_ = std::max(metres, 0.0f);
    ApplySettings();
}

void AudioSource::Play() {
    if (!registered_ || !clip_) return;
    // Must come before StartVoice, which copies paused_ onto the new voice. It also releases
    // one-shots held by Pause.
    Hold(false);
    voice_ = StartVoice(clip_, 1, loop_);
}

void AudioSource::Stop() {
    voice_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    Hold(true);
}

void AudioSource::UnPause() {
    Hold(false);
}

void AudioSource::Hold(bool paused) {
    paused_ = paused;
    if (voice_) voice_->SetPaused(paused);
    for (OneShot& shot : oneShots_) shot.voice->SetPaused(paused);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!registered_ || !clip) return;
    // The scale is kept beside the voice because ApplySettings needs it again whenever the
    // settings are rebuilt.
    oneShots_.push_back({StartVoice(std::move(clip), volumeScale, false), volumeScale});
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return (voice_ && voice_->playing()) || std::any_of(oneShots_.begin(), oneShots_.end(),
                                                        [](const OneShot& s) { return s.voice->playing(); });
}

float AudioSource::time() const {
    return voice_ ? voice_->time() : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (voice_) voice_->SetTime(seconds);
}

void AudioSource::OnEnable() {
    Audio::Current().sources_.push_back(this);
    registered_ = true;
}

void AudioSource::OnDisable() {
    // Stop also clears paused_, so a source enabled again does not start out held.
    Stop();
    std::erase(Audio::Current().sources_, this);
    registered_ = false;
}

void AudioSource::SetMix(AudioMix mix) {
    mix_ = mix;
    ApplySettings();
}

void AudioSource::FollowObject() {
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.voice->playing(); });
    // A sound with no spatial blend does not depend on position, so setters and mix changes are
    // enough to keep it current.
    if (spatialBlend_ > 0) ApplySettings();
}

VoiceSettings AudioSource::SettingsFor(float volumeScale, bool loop) const {
    VoiceSettings settings;
    settings.pitch = pitch_;
    settings.loop = loop;
    settings.positional = spatialBlend_ > 0;
    settings.position = transform().position();
    // Blends between full gain and the distance gain: a blend of 0.5 with a distance gain of 0.2
    // gives 1 + 0.5 * (0.2 - 1) = 0.6.
    const float distanceBlend = 1 + spatialBlend_ * (DistanceGain() - 1);
    settings.gain = mute_ ? 0 : volume_ * volumeScale * distanceBlend * MixGain(mix_);
    settings.highFrequencyGain = 1 + spatialBlend_ * (DistanceHighs() - 1);
    return settings;
}

float AudioSource::DistanceHighs() const {
    // Air takes the highs of a far sound: every kHighsHalfDistance metres past the min distance
    // halves what is left above a few kHz, down to the max distance.
    constexpr float kHighsHalfDistance = 25;
    if (spatialBlend_ <= 0) return 1;
    const float distance = glm::distance(transform().position(), Audio::Current().listener().position);
    const float beyond =
        std::clamp(distance, minDistance_, std::max(minDistance_, maxDistance_)) - minDistance_;
    // With a min distance of 1 and a max of 100, a source 51 metres away is 50 beyond, which
    // leaves 2^-2 = 0.25.
    return std::exp2(-beyond / kHighsHalfDistance);
}

float AudioSource::DistanceGain() const {
    // A min distance of 0 would make the quotient below 0, or 0 / 0 at the listener, so it means
    // no fading with distance.
    if (spatialBlend_ <= 0 || minDistance_ <= 0) return 1;
    const float distance = glm::distance(transform().position(), Audio::Current().listener().position);
    // With min 2 and max 10 the gain is 1 up to 2 metres, 0.25 at 8, and stays at 0.2 from 10 on.
    // The inner max keeps the clamp bounds in order when the max distance is set below the min.
    return minDistance_ / std::clamp(distance, minDistance_, std::max(minDistance_, maxDistance_));
}

void AudioSource::ApplySettings() {
    if (voice_) voice_->Apply(SettingsFor(1, loop_));
    for (OneShot& shot : oneShots_) shot.voice->Apply(SettingsFor(shot.volumeScale, false));
}

std::unique_ptr<AudioVoice> AudioSource::StartVoice(std::shared_ptr<const AudioClip> clip, float volumeScale,
                                                    bool loop) {
    auto voice = Audio::Current().Play(std::move(clip), SettingsFor(volumeScale, loop));
    // Carries over this source's own hold; the kit-wide pause was already passed on inside
    // Audio::Play.
    voice->SetPaused(paused_);
    return voice;
}

}  // namespace engine
