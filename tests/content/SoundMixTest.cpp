// A short firefight as a player hears it, rendered through OpenAL's loopback device into a WAV
// file (kept under the temporary directory for listening): gameplay music, the player's footsteps
// and rifle, a bot's pistol and an explosion off to one side, the bullets striking round both,
// kill and reload voice lines; the sides differ, so a player hears where things are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "StoreEngine.h"
#include "content/SoundSet.h"
#include "content/weapons/BulletEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALAudio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManagerScript.h"
#include "game/weapons/raycastfire.h"

namespace {

// The loopback device renders at this rate, and the meters below use the same number to turn
// seconds into sample frames, so the two must agree.
constexpr int kRate = 48000;
constexpr float kSeconds = 9;

struct Cue {
    float at;
    std::function<void()> play;
};

engine::AudioSource& AddSpeaker(const char* name, glm::vec3 position, float spatialBlend) {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetSpatialBlend(spatialBlend);
    source.SetMinDistance(2);
    return source;
}

void Shot(engine::AudioSource& gun, const char* clip) {
    gun.SetPitch(0.9f + 0.1f * engine::Random::value());
    gun.PlayOneShot(content::LoadSound(clip));
}

/// The script of the firefight, second by second; `strikes` are the bullets' impacts as the game
/// makes them.
std::vector<Cue> Firefight(SoundManagerScript& sound, engine::AudioSource& steps, engine::AudioSource& rifle,
                           engine::AudioSource& bot, engine::AudioSource& blast, const raycastfire& strikes) {
    // The lambdas refer to the manager and the sources themselves, not to this function's
    // parameters, so they stay good after it returns for as long as those objects live. Once the
    // bursts are added the list is out of time order, and the caller has to sort it.
    std::vector<Cue> cues = {
        {0.0f, [&] { sound.TriggerMusic(1); }},
        {0.2f, [&] { sound.TriggerATStartVO(); }},
        {0.3f, [&] { steps.Play(); }},
        {2.6f, [&] { steps.Stop(); }},
        {3.6f, [&] { sound.TriggerHumanDeathSFX(); }},
        {3.7f, [&] { sound.TriggerAtEnemyKillVO(); }},
        {3.9f, [&] { sound.TriggerOtherSFX(0); }},
        {4.8f, [&] { rifle.PlayOneShot(content::LoadSound("weapons/reload.wav")); }},
        {4.8f, [&] { sound.TriggerAtReloadingVO(); }},
        {6.3f, [&] { sound.TriggerAtGrenadeThrowVO(); }},
        {7.4f, [&] { blast.PlayOneShot(content::LoadSound("weapons/explosion.wav")); }},
        {8.0f, [&] { sound.TriggerHeadshot(); }},
    };
    // The position is copied because the argument is gone by the time the cue plays; the template
    // is held by reference and stays with `strikes`, which must outlive the cues.
    const auto strike = [&strikes](const engine::Prefab& impact, glm::vec3 at) {
        return [&impact, at] { engine::Instantiate(impact, at, {}); };
    };
    // Twelve rounds, a tenth of a second apart, run from 2.0 to 3.1 s, each with its impact 20 ms
    // later at the bot's place. The first ten strike metal and the last two draw blood, shortly
    // before the death sound at 3.6 s.
    for (int i = 0; i < 12; ++i) {
        cues.push_back({2.0f + 0.1f * i, [&] { Shot(rifle, "weapons/shot_rifle.wav"); }});
        cues.push_back(
            {2.02f + 0.1f * i, strike(i < 10 ? strikes.impactmetal : strikes.impactblood, {6, 1, 12})});
    }
    for (int i = 0; i < 5; ++i) {
        cues.push_back({1.2f + 0.45f * i, [&] { Shot(bot, "weapons/shot_pistol.wav"); }});
        cues.push_back({1.25f + 0.45f * i, strike(strikes.impactconcrete, {1.5f, 0.2f, 2})});
    }
    return cues;
}

/// RMS in dBFS of each whole second of channel `channel` of an interleaved stereo clip.
std::vector<float> RmsPerSecond(const engine::AudioClip& clip) {
    // Both channels are pooled into one level per second, and a last part shorter than a second is
    // left out. Samples at half of full scale throughout give a mean square of 0.25, or about -6
    // dB; the 1e-12 puts digital silence at -120 dB instead of taking the logarithm of zero.
    std::vector<float> levels;
    const auto s = clip.samples();
    for (std::size_t start = 0; start + kRate <= clip.frames(); start += kRate) {
        double sum = 0;
        for (std::size_t f = start; f < start + kRate; ++f)
            for (int c = 0; c < 2; ++c) sum += std::pow(s[f * 2 + c] / 32768.0, 2);
        levels.push_back(static_cast<float>(10 * std::log10(sum / (2.0 * kRate) + 1e-12)));
    }
    return levels;
}

/// Level in dB of the right side over the left from `from` to `to` seconds.
float RightOverLeft(const engine::AudioClip& clip, float from, float to) {
    // Energies are compared, so a right side with a quarter of the left's gives about -6 dB and
    // two silent sides give 0. Samples are read without a bound check: `to` must lie within the
    // clip.
    double side[2] = {0, 0};
    const auto s = clip.samples();
    for (auto f = static_cast<std::size_t>(from * kRate); f < static_cast<std::size_t>(to * kRate); ++f)
        for (int c = 0; c < 2; ++c) side[c] += std::pow(s[f * 2 + c] / 32768.0, 2);
    return static_cast<float>(10 * std::log10((side[1] + 1e-12) / (side[0] + 1e-12)));
}

/// Correlation of the left and right sides: 1 for a mix heard the same on both.
float SideCorrelation(const engine::AudioClip& clip) {
    // One pass gathers the sums for Pearson's correlation, so the means need not be known first. A
    // silent side makes the divisor zero and the result not a number, which fails the caller's
    // less-than check.
    double l = 0, r = 0, ll = 0, rr = 0, lr = 0;
    const auto s = clip.samples();
    const auto n = static_cast<double>(clip.frames());
    for (std::size_t f = 0; f < clip.frames(); ++f) {
        const double a = s[f * 2], b = s[f * 2 + 1];
        l += a, r += b, ll += a * a, rr += b * b, lr += a * b;
    }
    return static_cast<float>((lr - l * r / n) / std::sqrt((ll - l * l / n) * (rr - r * r / n)));
}

TEST(SoundMix, AFirefightHasMusicShotsStepsAndVoicesAndNothingClips) {
    vask::test::StoreEngine t;
    const auto dir = std::filesystem::temp_directory_path() / "vask_sound_mix";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "firefight.wav").string();
    auto kit = engine::OpenALAudio::CreateLoopback(path, kRate);
    if (!kit) GTEST_SKIP() << "OpenAL loopback rendering is not available on this machine";
    // The reference is taken before the kit moves into the engine, which then owns it; the object
    // itself stays put, so the recording can still be finished through it.
    engine::OpenALAudio& audio = *kit;
    t.engine().AddKit<engine::Audio>(std::move(kit));

    SoundManagerScript& sound = content::AddSoundManager();
    // This hook is static and would outlast the test, so it is cleared again right after the
    // recording, ahead of the first assertion that could leave the test early.
    SoundManagerScript::IsHeadshotBannerShowing = [] { return false; };
    engine::AudioSource& steps = AddSpeaker("Player", {0, 0, 0}, 0);
    steps.gameObject().AddComponent<engine::AudioListener>();
    steps.SetClip(content::LoadSound("player/footsteps_run_concrete.wav"));
    steps.SetLoop(true);
    engine::AudioSource& rifle = AddSpeaker("Rifle", {0, 0, 0}, 0);
    engine::AudioSource& bot = AddSpeaker("Bot", {6, 0, 12}, 1);
    engine::AudioSource& blast = AddSpeaker("Grenade", {-9, 0, 7}, 1);
    blast.SetMinDistance(8);  // an explosion carries
    auto& holder = engine::GameObject::Create("Bullets");
    holder.SetActive(false);  // only its impact templates are used: nothing here casts rays
    auto& strikes = holder.AddComponent<raycastfire>();
    content::GiveBulletEffects(strikes);
    auto cues = Firefight(sound, steps, rifle, bot, blast, strikes);
    std::sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.at < b.at; });

    // `next` carries over from frame to frame, so each cue plays once, on the first frame at or
    // after its time. This relies on the sorted list: a late cue in front would hold back the ones
    // behind it.
    std::size_t next = 0;
    while (engine::Time::unscaledTime() < kSeconds) {
        for (; next < cues.size() && cues[next].at <= engine::Time::unscaledTime(); ++next) cues[next].play();
        t.Step();
    }
    audio.FinishRecording();
    SoundManagerScript::IsHeadshotBannerShowing = nullptr;

    const auto mix = engine::AudioClip::Load(path);
    ASSERT_NE(mix, nullptr);
    int peak = 0;
    for (std::int16_t s : mix->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const auto levels = RmsPerSecond(*mix);
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kSeconds));
    std::string report;
    for (float l : levels) report += std::to_string(static_cast<int>(std::lround(l))) + " ";
    RecordProperty("rms_per_second", report);
    std::printf("mix %s: peak %.1f dBFS, rms per second %s\n", path.c_str(), 20 * std::log10(peak / 32768.0),
                report.c_str());
    EXPECT_LE(peak, 29204) << "the mix reaches -1 dBFS";
    // The quietest second stands for the music alone. Second 2 holds ten of the twelve rifle
    // rounds, and 4 dB over the bed is about two and a half times its energy.
    const float bed = *std::min_element(levels.begin(), levels.end());
    EXPECT_GT(bed, -30) << "the music bed is heard all through";
    EXPECT_GT(levels[2], bed + 4) << "the rifle burst stands out of the bed";
    // Stereo music and panned positional sounds: the two sides differ, and the blast off to the
    // left is heard on the left.
    const float correlation = SideCorrelation(*mix);
    RecordProperty("left_right_correlation", std::to_string(correlation));
    std::printf("left/right correlation %.3f\n", correlation);
    EXPECT_LT(correlation, 0.95f);
    // The window runs from the blast's cue to the headshot cue at 8.0 s, so that later sound does
    // not blur the balance.
    EXPECT_LT(RightOverLeft(*mix, 7.4f, 8.0f), -6) << "the blast at the left";
}

TEST(SoundMix, TheGameplayMusicPlaysOnAcrossItsLoopPointWithoutAGap) {
    vask::test::StoreEngine t;
    const auto dir = std::filesystem::temp_directory_path() / "vask_sound_mix";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "music_loop.wav").string();
    auto kit = engine::OpenALAudio::CreateLoopback(path, kRate);
    if (!kit) GTEST_SKIP() << "OpenAL loopback rendering is not available on this machine";
    engine::OpenALAudio& audio = *kit;
    t.engine().AddKit<engine::Audio>(std::move(kit));
    SoundManagerScript& sound = content::AddSoundManager();
    sound.TriggerMusic(1);
    engine::AudioSource& music = *sound.musicSource;
    const float length = music.clip()->length();
    // Starting 1.5 s before the end and playing for 3 s should leave the track about 1.5 s into
    // its next round; the checks allow half a second either way.
    music.SetTime(length - 1.5f);
    t.StepSeconds(3);
    audio.FinishRecording();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GT(music.time(), 1.0f);
    EXPECT_LT(music.time(), 2.0f) << "came round to the start";

    const auto heard = engine::AudioClip::Load(path);
    ASSERT_NE(heard, nullptr);
    const auto s = heard->samples();
    // At 48000 frames a second a window is 960 frames. Each one on its own must stay above -45 dB,
    // so a short gap shows up that a level over the whole clip would hide.
    const std::size_t window = kRate / 50;  // 20 ms
    for (std::size_t start = 0; start + window <= heard->frames(); start += window) {
        double sum = 0;
        for (std::size_t i = start * 2; i < (start + window) * 2; ++i) sum += std::pow(s[i] / 32768.0, 2);
        EXPECT_GT(10 * std::log10(sum / (2.0 * window) + 1e-12), -45)
            << "a drop-out at " << static_cast<float>(start) / kRate << " s";
    }
}

}  // namespace
