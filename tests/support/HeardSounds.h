#pragma once
// The silent audio back-end that also notes every voice it is asked for (which clip, at what gain),
// short tone clips to tell sounds apart by name, and a sound manager with a clip for every field.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "game/audio/SoundManagerScript.h"

namespace vask::test {

struct Heard {
    std::string clip;
    float gain;
    bool positional;
};

class ListeningAudio : public engine::NullAudio {
public:
    std::vector<Heard> heard;

    /// Names of the clips heard so far, in order.
    std::vector<std::string> Clips() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.clip);
        return names;
    }
    /// How many heard clips have a name starting with `prefix`.
    int Count(const std::string& prefix) const {
        int count = 0;
        for (const Heard& h : heard) count += h.clip.starts_with(prefix);
        return count;
    }
    /// How many positional voices played a clip whose name contains `part`.
    int CountPositional(const std::string& part) const {
        int count = 0;
        for (const Heard& h : heard) count += h.positional && h.clip.find(part) != std::string::npos;
        return count;
    }

protected:
    std::unique_ptr<engine::AudioVoice> NewVoice(std::shared_ptr<const engine::AudioClip> clip,
                                                 const engine::VoiceSettings& settings) override {
        heard.push_back({clip->name(), settings.gain, settings.positional});
        return NullAudio::NewVoice(std::move(clip), settings);
    }
};

inline SoundManagerScript::Clip Tone(const std::string& name, float seconds = 0.2f) {
    const std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.1f);
    return engine::AudioClip::FromFloats(name, samples, 1, 8000);
}

inline SoundManagerScript::ClipList Tones(const std::string& prefix, int count) {
    SoundManagerScript::ClipList list;
    for (int i = 0; i < count; ++i) list.push_back(Tone(prefix + std::to_string(i)));
    return list;
}

/// A manager the way a scene authors it: its two sources on child objects, a clip for every field.
inline SoundManagerScript& AddToneSoundManager() {
    auto& root = engine::GameObject::Create("SoundManager");
    auto& manager = root.AddComponent<SoundManagerScript>();
    manager.musicSource =
        &engine::GameObject::Create("Music", &root.transform()).AddComponent<engine::AudioSource>();
    manager.soundSource =
        &engine::GameObject::Create("Effects", &root.transform()).AddComponent<engine::AudioSource>();
    manager.mainMenuMusic = Tone("menu", 30);
    manager.gameplayMusic = Tone("gameplay", 30);
    manager.gameplayCompletedMusic = Tone("completed", 30);
    manager.gameplayFailedMusic = Tone("failed", 30);
    manager.deathSFX = Tones("death", 2);
    manager.immortalSFX = Tones("immortal", 3);
    manager.btnClickSFX = Tones("click", 5);
    manager.coinsSFX = Tone("coin");
    manager.otherSFX = Tones("other", 1);
    manager.atStart = Tones("start", 2);
    manager.atMissionComlpete = Tones("complete", 2);
    manager.atMissionFailed = Tones("lost", 2);
    manager.atEnemyKill = Tones("kill", 3);
    manager.atReloading = Tones("reload", 2);
    manager.atGrenade = Tones("grenade", 2);
    manager.atHeadshots = Tones("headshot", 2);
    manager.animalSFX = Tones("bark", 2);
    return manager;
}

}  // namespace vask::test
