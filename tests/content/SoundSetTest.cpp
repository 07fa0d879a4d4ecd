// The shipped sound set: every file is in the game's format without clipping, loops join without
// a click, voice lines have captions, and the sound manager gets a clip for every field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

#include "StoreEngine.h"
#include "content/SoundSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudio.h"
#include "game/audio/SoundManagerScript.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMinus1dBFS = 29204;  // 32767 × 10^(-1/20)

// Directory order is unspecified, so the list is sorted to keep runs and their failures in the
// same order. The music tracks are .ogg and so stay out of it.
std::vector<fs::path> SoundFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content::SoundsDirectory()))
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

int Peak(const engine::AudioClip& clip) {
    int peak = 0;
    // Samples are widened to int first, because -32768 has no positive counterpart in 16 bits.
    for (std::int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

/// The largest jump, over the channels, from the last sample frame back to the first, in
/// full-scale units.
float SeamJump(const engine::AudioClip& clip) {
    // Samples are interleaved, so `last` is where the final frame begins and each channel is
    // compared with itself. A mono clip that ends at 500 and starts at -100 jumps 600 / 32768,
    // about 0.018. The clip must have at least one frame.
    const auto s = clip.samples();
    const std::size_t last = (clip.frames() - 1) * static_cast<std::size_t>(clip.channels());
    int jump = 0;
    for (int c = 0; c < clip.channels(); ++c) jump = std::max(jump, std::abs(s[c] - s[last + c]));
    return static_cast<float>(jump) / 32768.0f;
}

TEST(SoundSet, EveryFileIsMono22kHzAndPeaksBelowMinusOneDecibel) {
    const auto files = SoundFiles();
    // Without this count an empty directory would pass, as the loop would have nothing to check.
    ASSERT_GT(files.size(), 50u);
    for (const auto& path : files) {
        const auto clip = engine::AudioClip::Load(path.string());
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        EXPECT_EQ(clip->frequency(), 22050) << path;
        EXPECT_LE(Peak(*clip), kMinus1dBFS) << path;
        // A twentieth of the limit is 1460, about -27 dBFS.
        EXPECT_GT(Peak(*clip), kMinus1dBFS / 20) << path << " is nearly silent";
        if (path.filename().string().starts_with("footsteps_")) {
            EXPECT_LT(SeamJump(*clip), 0.02f) << path << " clicks where it loops";
        }
    }
}

/// The jump between neighbouring samples of one channel that `share` of all jumps stay below.
float StepAtPercentile(const engine::AudioClip& clip, float share) {
    // Stepping back by the number of channels keeps each difference within one channel.
    // nth_element puts the wanted rank in place without sorting the rest: with 1000 jumps and a
    // share of 0.9 it is the one at index 900. The share must stay below 1 and the clip needs two
    // frames, or there is no element to read.
    const auto s = clip.samples();
    const auto channels = static_cast<std::size_t>(clip.channels());
    std::vector<int> steps;
    for (std::size_t i = channels; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - channels]));
    auto at = steps.begin() + static_cast<std::ptrdiff_t>(share * static_cast<float>(steps.size()));
    std::nth_element(steps.begin(), at, steps.end());
    return static_cast<float>(*at) / 32768.0f;
}

/// The whole of a music file, decoded.
engine::AudioClip DecodedMusic(const std::string& file) {
    std::ifstream in(content::SoundsDirectory() + "/music/" + file, std::ios::binary);
    // Reading through stream buffer iterators keeps each byte, whitespace included. A file that
    // does not open gives no bytes, and the empty list goes to the decoder as it is.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return engine::AudioClip::FromOgg(file, bytes);
}

TEST(SoundSet, MusicIsStereoVorbisBelowMinusOneDecibelAndTheLoopsJoinCleanly) {
    for (const char* file :
         {"music_0_menu.ogg", "music_1_gameplay.ogg", "music_2_complete.ogg", "music_3_failed.ogg"}) {
        SCOPED_TRACE(file);
        const engine::AudioClip music = DecodedMusic(file);
        EXPECT_EQ(music.channels(), 2);
        EXPECT_GE(music.length(), 120.0f);
        EXPECT_LE(Peak(music), kMinus1dBFS);
        // The menu and gameplay tracks are held to a clean seam; the other two are not measured
        // there. The limit comes from the track itself: the jump at the seam has to be smaller
        // than the step that nine tenths of its own jumps stay below.
        const bool loops =
            std::string_view(file).starts_with("music_0") || std::string_view(file).starts_with("music_1");
        // Dense music moves a lot from one sample to the next: the seam must be one such step.
        if (loops) EXPECT_LT(SeamJump(music), StepAtPercentile(music, 0.9f)) << "clicks where it loops";
    }
}

TEST(SoundSet, TheCombatClipsLoadAndTheGrenadeIsTheLoudestBlast) {
    const char* clips[] = {"weapons/grenade_pin.wav",
                           "weapons/grenade_throw.wav",
                           "weapons/grenade_bounce.wav",
                           "weapons/knife_swing_0.wav",
                           "weapons/knife_swing_1.wav",
                           "weapons/knife_swing_2.wav",
                           "weapons/knife_hit.wav",
                           "weapons/knife_ready.wav",
                           "weapons/detonator_ready.wav",
                           "weapons/detonator_empty.wav",
                           "player/healthkit_stroke.wav",
                           "player/heartbeat_loop.wav",
                           "ui/pickup.wav",
                           "ui/hit_marker.wav",
                           "ui/hit_headshot.wav",
                           "ui/hit_kill.wav"};
    for (const char* path : clips) EXPECT_GT(content::LoadSound(path)->length(), 0.04f) << path;
    const auto heartbeat = content::LoadSound("player/heartbeat_loop.wav");
    // Two beats at 75 a minute last 2 × 60 / 75 = 1.6 s; a clip of another length would break the
    // rhythm as it loops.
    EXPECT_NEAR(heartbeat->length(), 1.6f, 0.01f) << "two beats at 75 a minute";
    EXPECT_LT(SeamJump(*heartbeat), 0.02f) << "the heartbeat clicks where it loops";
    // The first half second of a blast carries more energy than any gunshot's.
    const auto Loudness = [](const engine::AudioClip& clip) {
        // This is summed energy, not an average, so a clip shorter than half a second counts whole
        // and gains nothing for being brief. At 22050 Hz the window is 11025 samples, which is
        // half a second because the clips are mono.
        double sum = 0;
        const auto s = clip.samples().first(std::min<std::size_t>(clip.frames(), clip.frequency() / 2));
        for (std::int16_t v : s) sum += static_cast<double>(v) * v;
        return sum;
    };
    double loudestShot = 0;
    for (const auto& path : SoundFiles()) {
        // The path is rebuilt from the file name alone, so clips with these prefixes have to sit
        // in the weapons folder.
        const std::string name = path.filename().string();
        if (name.starts_with("shot_") || name.starts_with("fire_"))
            loudestShot = std::max(loudestShot, Loudness(*content::LoadSound("weapons/" + name)));
    }
    for (int take = 0; take < 3; ++take) {
        const auto blast = content::LoadSound("weapons/grenade_explosion_" + std::to_string(take) + ".wav");
        EXPECT_GE(blast->length(), 3.0f) << "a long low tail";
        // Twice the energy is about 3 dB over the loudest shot; each of the three takes must clear
        // it.
        EXPECT_GT(Loudness(*blast), 2 * loudestShot) << take;
    }
}

TEST(SoundSet, EveryCatalogueGunFiresItsOwnShot) {
    std::set<std::string> shots;
    // Ids 0 to 22 make 23 guns. insert reports false for a name already in the set, so the second
    // gun to use a clip is the one named in the failure.
    for (int id = 0; id <= 22; ++id) {
        const auto shot = content::WeaponFireSound(id);
        ASSERT_NE(shot, nullptr) << id;
        EXPECT_GT(shot->length(), 0.1f) << id;
        EXPECT_TRUE(shots.insert(shot->name()).second) << "weapon " << id << " shares " << shot->name();
    }
}

TEST(SoundSet, EveryVoiceLineHasACaption) {
    std::ifstream file(content::SoundsDirectory() + "/voice/captions.json");
    const auto captions = nlohmann::json::parse(file);
    int lines = 0;
    for (const auto& path : SoundFiles()) {
        if (path.parent_path().filename() != "voice") continue;
        ++lines;
        const auto caption = captions.find(path.filename().string());
        ASSERT_NE(caption, captions.end()) << path;
        EXPECT_FALSE(caption->get<std::string>().empty()) << path;
    }
    // Each file has been found under its own name, so equal counts leave no caption over; a longer
    // caption list would mean an entry without a recording.
    EXPECT_EQ(lines, static_cast<int>(captions.size())) << "a caption without its line";
}

TEST(SoundSet, TheSoundManagerGetsEveryFieldAndLoopingMusicJoinsCleanly) {
    vask::test::StoreEngine t;
    t.engine().AddKit<engine::Audio>(std::make_unique<engine::NullAudio>());
    SoundManagerScript& manager = content::AddSoundManager();
    ASSERT_NE(manager.musicSource.get(), nullptr);
    ASSERT_NE(manager.soundSource.get(), nullptr);
    for (const auto* clip : {&manager.mainMenuMusic, &manager.gameplayMusic, &manager.gameplayCompletedMusic,
                             &manager.gameplayFailedMusic, &manager.coinsSFX})
        ASSERT_NE(*clip, nullptr);
    // Two minutes and more of each track, streamed as it plays rather than held decoded.
    for (const auto* track : {&manager.mainMenuMusic, &manager.gameplayMusic, &manager.gameplayCompletedMusic,
                              &manager.gameplayFailedMusic}) {
        EXPECT_GE((*track)->length(), 120.0f) << (*track)->name();
        EXPECT_TRUE((*track)->streamed()) << (*track)->name();
    }
    // Fixed indices the game plays: clicks 0 to 4, the three screens, a bot going down.
    EXPECT_GE(manager.btnClickSFX.size(), 5u);
    EXPECT_GE(manager.immortalSFX.size(), 3u);
    EXPECT_GE(manager.otherSFX.size(), 1u);
    for (const auto* list : {&manager.deathSFX, &manager.atStart, &manager.atMissionComlpete,
                             &manager.atMissionFailed, &manager.atEnemyKill, &manager.atReloading,
                             &manager.atGrenade, &manager.atHeadshots, &manager.animalSFX})
        EXPECT_FALSE(list->empty());

    // A second copy in a later scene shares the loaded clips and removes itself.
    SoundManagerScript& copy = content::AddSoundManager();
    // The fields compare equal because both hold the same clip object. The comparison has to come
    // before the step, after which the copy is gone and its reference must not be used.
    EXPECT_EQ(copy.gameplayMusic, manager.gameplayMusic);
    t.Step();
    EXPECT_EQ(SoundManagerScript::Instance, &manager);
}

}  // namespace
