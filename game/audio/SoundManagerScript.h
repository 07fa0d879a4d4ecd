#pragma once
// The game's one audio front end: the music source plays a track chosen by id, the effects
// source plays every effect and voice line as overlapping one-shots. One instance survives scene
// loads (the first one wins; later copies destroy themselves). It writes the first-launch audio
// defaults and mirrors the stored music and sound switches.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SoundManagerScript : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using ClipList = std::vector<Clip>;

    static SoundManagerScript* Instance;
    /// Set by the mission controller while it lives: whether its headshot banner is showing. The
    /// kill voice line plays only with a mission controller present and the banner down.
    static std::function<bool()> IsHeadshotBannerShowing;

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

    void Awake() override;
    void OnDestroy() override;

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
};
