#pragma once
// A sound emitter on a scene object: plays its clip (once or looping) and any number of
// overlapping one-shots. With spatial blend 0 it is heard centred at full volume (music, UI);
// towards 1 it fades with distance from the listener (full up to the min distance, then
// min / distance, no further fading past the max distance), grows duller with distance as air
// takes its highs, and is panned from its position.
// Disabling the component or its object stops everything it plays.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Change the clip that Play plays; the old clip stops.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  ///< 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  ///< 0..3; 2 plays twice as fast
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);  ///< silent, but time goes on
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  ///< 0 = 2D .. 1 = positional
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float metres);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float metres);
    /// Which half of the player's mix this source's volume setting is (effects unless set).
    AudioMix mix() const { return mix_; }
    void SetMix(AudioMix mix);

    /// Play the clip from its start (restarting it if it plays); ignored while disabled.
    void Play();
    /// Stop the clip and every one-shot.
    void Stop();
    /// Hold the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    /// Play `clip` once over whatever else this source plays, at volume × `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    /// The clip or a one-shot is still to be heard and the source is not paused.
    bool isPlaying() const;
    /// Play position of the clip in seconds.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float volumeScale;
    };

    /// Once a frame: follow the object's position, let go of finished one-shots.
    void FollowObject();
    VoiceSettings SettingsFor(float volumeScale, bool loop) const;
    float DistanceGain() const;
    float DistanceHighs() const;
    void ApplySettings();
    void Hold(bool paused);
    std::unique_ptr<AudioVoice> StartVoice(std::shared_ptr<const AudioClip> clip, float volumeScale,
                                           bool loop);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioMix mix_ = AudioMix::Effects;
    bool paused_ = false;
    bool registered_ = false;
    std::unique_ptr<AudioVoice> voice_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
