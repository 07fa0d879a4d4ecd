#pragma once
// The audio kit: makes the voices that AudioSources play, keeps the listener-wide pause and
// master volume, and once per frame (after LateUpdate) moves the listener and the sources' voices
// to where their objects are. Two back-ends: OpenALAudio (a sound device, or a loopback that
// renders the mix to a WAV file) and NullAudio (no sound, same timing).
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Kit.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

/// Where the listener is and which way it faces (world space).
struct ListenerPose {
    glm::vec3 position{0};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 up{0, 1, 0};
};

/// The two halves of the mix the player sets apart: every source is an effect unless it plays music.
enum class AudioMix { Effects, Music };

class Audio : public Kit {
public:
    /// The current engine's audio kit.
    static Audio& Current();
    /// The sound device when asked for and present; otherwise the null back-end (one log line
    /// says why when a device was wanted).
    static std::unique_ptr<Audio> Create(bool wantDevice);

    /// Short name of the back-end for logs ("null", "OpenAL", "OpenAL loopback").
    virtual std::string_view backendName() const = 0;

    /// Hold (or release) every voice; voices started while held wait too.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    /// Gain applied to the whole mix, 0..1.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    /// Gain of one half of the mix, 0..1, on top of each source's own volume.
    void SetMixVolume(AudioMix mix, float volume);
    float mixVolume(AudioMix mix) const { return mixVolumes_[static_cast<int>(mix)]; }
    const ListenerPose& listener() const { return pose_; }
    /// Headphones: positional sounds through the head-related filters (HRTF) instead of plain
    /// stereo panning, where the back-end has them; headphones() says whether they are on.
    void SetHeadphones(bool on);
    bool headphones() const { return headphones_; }

    /// Start a voice playing `clip` (not null) from its beginning; AudioSource is the usual caller.
    std::unique_ptr<AudioVoice> Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);

    void Animate(float deltaTime, float unscaledDeltaTime) override;

protected:
    virtual std::unique_ptr<AudioVoice> NewVoice(std::shared_ptr<const AudioClip> clip,
                                                 const VoiceSettings& settings) = 0;
    virtual void ApplyListener(const ListenerPose& pose, float masterVolume) = 0;
    /// Switch HRTF on or off; returns whether it is on now.
    virtual bool ApplyHeadphones(bool /*on*/) { return false; }
    /// After the voices are up to date for this frame: let `unscaledDeltaTime` of sound pass.
    virtual void Mix(float /*unscaledDeltaTime*/) {}

private:
    friend class AudioVoice;
    friend class AudioSource;
    friend class AudioListener;
    void Forget(AudioVoice& voice);
    void UpdateListener();

    std::vector<AudioVoice*> voices_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;  ///< the last enabled one is heard through
    ListenerPose pose_;
    float masterVolume_ = 1;
    float mixVolumes_[2] = {1, 1};
    bool paused_ = false;
    bool headphones_ = false;
};

}  // namespace engine
