#pragma once
// The game's one audio front end: the music source plays a track chosen by id, the effects
// source plays every effect and voice line as overlapping one-shots. One instance survives scene
// loads (the first one wins; later copies destroy themselves). It writes the first-launch audio
// defaults, mirrors the stored music and sound switches and turns on HRTF for a player who has
// chosen headphones. Shots and blasts near the player duck the music a few decibels; it comes
// back up over a second or two once the fight goes quiet.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/audio/SoundRateLimit.h"

class SoundManagerScript : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using ClipList = std::vector<Clip>;

    static SoundManagerScript* Instance;
    /// Set by the mission controller while it lives: whether its headshot banner is showing. The
    /// kill voice line plays only with a mission controller present and the banner down.
    static std::function<bool()> IsHeadshotBannerShowing;
    /// Told of every clip the effects source starts (the subtitles show the voice lines' words).
    static inline std::function<void(const engine::AudioClip&)> ClipStarted;

    bool isMusic = true;  ///< music switch mirror
    bool isSound = true;  ///< effects switch mirror; every effect but the coin tick checks it
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;
    Clip mainMenuMusic;           ///< music id 0
    Clip gameplayMusic;           ///< music id 1
    Clip gameplayCompletedMusic;  ///< music id 2
    Clip gameplayFailedMusic;     ///< music id 3
    ClipList deathSFX;            ///< enemy death cries
    ClipList immortalSFX;         ///< 0 story mission screen, 1 mission complete, 2 mission failed
    ClipList btnClickSFX;         ///< button clicks by index
    Clip coinsSFX;                ///< coin count tick
    ClipList otherSFX;            ///< 0: a bot goes down
    ClipList atStart;
    ClipList atMissionComlpete;
    ClipList atMissionFailed;
    ClipList atEnemyKill;
    ClipList atReloading;
    ClipList atGrenade;
    ClipList atHeadshots;
    ClipList animalSFX;  ///< ambient dog barks of gameplay scenes

    /// A manager is present and its sound switch is on: the rule for the world's own sounds
    /// (bots, impacts, guns), which are silent without one.
    static bool SoundOn();

    static constexpr float kCombatNearby = 30;   ///< metres from the listener within which a shot ducks
    static constexpr float kDuckGain = 0.5f;     ///< music gain under fire (-6 dB)
    static constexpr float kDuckAttack = 0.15f;  ///< seconds to go down
    static constexpr float kDuckHold = 0.75f;    ///< seconds held down after the last shot
    static constexpr float kDuckRelease = 1.5f;  ///< seconds to come back up

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// A shot or blast went off at `where`: within kCombatNearby of the listener the music ducks.
    void HearCombat(glm::vec3 where);
    /// The music's gain from ducking now, kDuckGain..1.
    float musicDuck() const { return duck_; }

    /// Give the music and the effects the stored volumes of the settings panel.
    static void ApplyVolumes();
    /// Stop the music and start track 0 menu (looping), 1 gameplay (quiet, looping, with the
    /// barks), 2 mission complete or 3 mission failed (once); any other id only stops.
    void TriggerMusic(int musicID);
    void TriggerBtnSFX(int sfxID);
    /// One coin tick at a random volume; plays even with sound off (the muted source is silent).
    void TriggerCoinSFX();
    void TriggerOtherSFX(int id);
    void TriggerImmortalSFX(int id);
    void TriggerSFX(const Clip& clip);
    void TriggerATStartVO();
    /// A kill voice line at a random volume, unless the headshot banner already speaks for it.
    void TriggerAtEnemyKillVO();
    void TriggerHumanDeathSFX();
    void TriggerAtReloadingVO();
    void TriggerAtGrenadeThrowVO();
    void TriggerHeadshot();
    void TriggerAtMissionComplteVO();
    void TriggerAtMissionFailedVO();
    /// A bark in gameplay scenes only, and only over silence on the effects source.
    void TriggerDogSFX();

private:
    static constexpr int kBotDownSFX = 0;  ///< the entry of otherSFX that a falling bot plays
    SoundRateLimit deathCries_{2, 0.25f};  ///< death cries let through at once
    SoundRateLimit bodyFalls_{2, 0.25f};   ///< falling bodies heard at once
    SoundRateLimit killCalls_{1, 1.5f};    ///< kill call-outs of the radio voice
    /// First launch: music, sound and auto-fire on, then the marker.
    static void WriteFirstLaunchDefaults();
    /// Ten barks at most: the first after 5 s, then one every 10 to 24 whole seconds.
    engine::Routine BarkRoutine();
    /// Play `clip` once on the effects source while sound is on.
    void PlayClip(const Clip& clip, float volume = 1);
    /// PlayClip of `list[index]`; a missing entry plays nothing.
    void PlayEntry(const ClipList& list, int index, float volume = 1);
    /// Play a uniformly drawn entry of `list` while sound is on.
    void PlayRandom(const ClipList& list, float volume = 1);
    /// Move the duck towards its target in real time and give the music its volume.
    void FollowDuck(float unscaledDeltaTime);

    float trackVolume_ = 1;  ///< the playing track's own volume, before ducking
    float duck_ = 1;
    float combatHold_ = 0;  ///< seconds the duck still holds
};
