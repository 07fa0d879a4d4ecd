/*
 * Holds the one live sound manager and passes the game's sound requests to its two sources. The
 * Trigger methods for effects and voices mostly end in PlayClip, which checks the sound switch and
 * reports the clip to ClipStarted; some first pass a rate limit. TriggerMusic sets the track and
 * its own volume, while HearCombat and FollowDuck keep a separate gain that is multiplied onto it.
 * Awake must have run before Instance can be used, and OnDestroy clears it.
 */
#include "game/audio/SoundManagerScript.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"

SoundManagerScript* SoundManagerScript::Instance = nullptr;
std::function<bool()> SoundManagerScript::IsHeadshotBannerShowing;

namespace {

struct Track {
    // A pointer to member lets the table be constant while the clip itself is read from the
    // manager when the track starts.
    SoundManagerScript::Clip SoundManagerScript::*clip;
    float volume;
    bool loop;
};

/// Music ids 0 to 3.
constexpr Track kTracks[] = {
    {&SoundManagerScript::mainMenuMusic, 1.0f, true},
    {&SoundManagerScript::gameplayMusic, 0.25f, true},
    {&SoundManagerScript::gameplayCompletedMusic, 1.0f, false},
    {&SoundManagerScript::gameplayFailedMusic, 1.0f, false},
};
constexpr int kGameplayTrack = 1;
constexpr int kBarks = 10;

}  // namespace

bool SoundManagerScript::SoundOn() {
    return Instance && Instance->isSound;
}

void SoundManagerScript::Awake() {
    // A later copy returns before it touches the settings or Instance, leaving the first manager
    // in charge.
    if (Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    Instance = this;
    // Must come before the switches are read: a key not yet stored reads as 0, which would turn
    // music and sound off on the first launch.
    if (engine::PlayerPrefs::GetInt(keys::once, 0) == 0) WriteFirstLaunchDefaults();
    if (engine::PlayerPrefs::GetInt(keys::isMusic, 0) == 0) isMusic = false;
    if (engine::PlayerPrefs::GetInt(keys::isSound, 0) == 0) isSound = false;
    if (engine::PlayerPrefs::GetInt(keys::isHeadphones, 0) != 0) engine::AudioListener::SetHeadphones(true);
    ApplyVolumes();
}

void SoundManagerScript::ApplyVolumes() {
    engine::Audio* audio = engine::Engine::Current().GetKit<engine::Audio>();
    if (!audio) return;
    audio->SetMixVolume(engine::AudioMix::Music, GameSettings::Read(GameSettings::MusicVolume));
    audio->SetMixVolume(engine::AudioMix::Effects, GameSettings::Read(GameSettings::EffectsVolume));
}

void SoundManagerScript::Update() {
    FollowDuck(engine::Time::unscaledDeltaTime());
}

void SoundManagerScript::HearCombat(glm::vec3 where) {
    // The hold is reset to its full length, not added to, so a long burst ends its duck kDuckHold
    // seconds after the last shot, like a single shot.
    if (glm::distance(where, engine::Audio::Current().listener().position) <= kCombatNearby)
        combatHold_ = kDuckHold;
}

void SoundManagerScript::FollowDuck(float unscaledDeltaTime) {
    // Read before the countdown, so even a frame longer than the hold still moves the gain down
    // once.
    const bool underFire = combatHold_ > 0;
    combatHold_ = std::max(0.0f, combatHold_ - unscaledDeltaTime);
    const float target = underFire ? kDuckGain : 1.0f;
    // The full way is 0.5 of gain, so it falls at about 3.33 per second and rises at about 0.33. A
    // 0.03 s frame under fire thus lowers the gain by at most 0.1, and the clamp stops it exactly
    // at the target.
    const float rate = (1 - kDuckGain) / (underFire ? kDuckAttack : kDuckRelease);
    const float step = std::clamp(target - duck_, -rate * unscaledDeltaTime, rate * unscaledDeltaTime);
    if (step == 0) return;
    duck_ += step;
    if (engine::AudioSource* music = musicSource.get()) music->SetVolume(trackVolume_ * duck_);
}

void SoundManagerScript::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the surviving
    // manager.
    if (Instance == this) Instance = nullptr;
}

void SoundManagerScript::WriteFirstLaunchDefaults() {
    engine::PlayerPrefs::SetInt(keys::isMusic, 1);
    engine::PlayerPrefs::SetInt(keys::isSound, 1);
    engine::PlayerPrefs::SetInt(keys::isAutoFire, 1);
    engine::PlayerPrefs::SetInt(keys::once, 1);
}

void SoundManagerScript::TriggerMusic(int musicID) {
    engine::AudioSource* music = musicSource.get();
    if (!music) return;
    music->Stop();
    // Checked after Stop, so an unknown id still silences the music and never indexes past the
    // table.
    if (musicID < 0 || musicID >= static_cast<int>(std::size(kTracks))) return;
    const Track& track = kTracks[musicID];
    music->SetClip(this->*track.clip);
    music->SetMix(engine::AudioMix::Music);  // the music volume of the settings, not the effects'
    trackVolume_ = track.volume;
    // The present duck is applied at once, so a track that starts during a fight does not begin at
    // full volume. Gameplay music at half duck starts at 0.25 * 0.5 = 0.125.
    music->SetVolume(track.volume * duck_);
    music->Play();
    music->SetLoop(track.loop);
    if (musicID == kGameplayTrack) StartCoroutine(BarkRoutine());
}

engine::Routine SoundManagerScript::BarkRoutine() {
    co_await engine::WaitForSeconds(5);
    // A round counts even when TriggerDogSFX stays silent, so skipped barks are not made up for.
    for (int bark = 0; bark < kBarks; ++bark) {
        TriggerDogSFX();
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(10, 25)));
    }
}

void SoundManagerScript::PlayClip(const Clip& clip, float volume) {
    engine::AudioSource* source = soundSource.get();
    if (!isSound || !source) return;
    source->PlayOneShot(clip, volume);
    // Listeners hear only of clips that were really handed to the source; a null clip is not
    // reported, as the reference could not be formed.
    if (ClipStarted && clip) ClipStarted(*clip);
}

void SoundManagerScript::PlayEntry(const ClipList& list, int index, float volume) {
    if (index >= 0 && index < static_cast<int>(list.size())) PlayClip(list[index], volume);
}

void SoundManagerScript::PlayRandom(const ClipList& list, float volume) {
    // The list must hold something before an index is drawn, since an empty one has no valid
    // entry.
    if (isSound && !list.empty())
        PlayClip(list[engine::Random::Range(0, static_cast<int>(list.size()))], volume);
}

void SoundManagerScript::TriggerBtnSFX(int sfxID) {
    PlayEntry(btnClickSFX, sfxID);
}

void SoundManagerScript::TriggerCoinSFX() {
    engine::AudioSource* source = soundSource.get();
    if (!source || !coinsSFX) return;
    source->PlayOneShot(coinsSFX, engine::Random::Range(0.7f, 1.0f));
}

// The id is tested first, so other effects neither wait for the body-fall limit nor use it up.
void SoundManagerScript::TriggerOtherSFX(int id) {
    // Bodies that drop together thud twice, not once each on top of each other.
    if (id == kBotDownSFX && !bodyFalls_.TryStart(engine::Time::unscaledTime())) return;
    PlayEntry(otherSFX, id);
}

void SoundManagerScript::TriggerImmortalSFX(int id) {
    PlayEntry(immortalSFX, id);
}

void SoundManagerScript::TriggerSFX(const Clip& clip) {
    PlayClip(clip);
}

void SoundManagerScript::TriggerATStartVO() {
    PlayRandom(atStart);
}

void SoundManagerScript::TriggerAtEnemyKillVO() {
    // With no callback set the line stays silent. The banner is asked before the limit, so a kill
    // it covers does not use up the next call-out.
    if (!IsHeadshotBannerShowing || IsHeadshotBannerShowing()) return;
    // One voice calls out a multiple kill: the radio never talks over itself.
    if (!killCalls_.TryStart(engine::Time::unscaledTime())) return;
    PlayRandom(atEnemyKill, engine::Random::Range(0.3f, 0.8f));
}

void SoundManagerScript::TriggerHumanDeathSFX() {
    // A grenade that kills a whole group cries out twice, not five times on top of itself.
    if (!deathCries_.TryStart(engine::Time::unscaledTime())) return;
    PlayRandom(deathSFX);
}

void SoundManagerScript::TriggerAtReloadingVO() {
    PlayRandom(atReloading);
}

void SoundManagerScript::TriggerAtGrenadeThrowVO() {
    PlayRandom(atGrenade);
}

void SoundManagerScript::TriggerHeadshot() {
    PlayRandom(atHeadshots);
}

void SoundManagerScript::TriggerAtMissionComplteVO() {
    PlayRandom(atMissionComlpete);
}

void SoundManagerScript::TriggerAtMissionFailedVO() {
    PlayRandom(atMissionFailed);
}

void SoundManagerScript::TriggerDogSFX() {
    const engine::AudioSource* source = soundSource.get();
    if (!source || source->isPlaying()) return;
    // The manager outlives scene loads, so a bark routine begun in gameplay can still wake up in
    // the main menu.
    if (engine::SceneManager::GetActiveScene().name() == playerprefz::SCN_MainMenu) return;
    PlayRandom(animalSFX, engine::Random::Range(0.3f, 0.7f));
}
