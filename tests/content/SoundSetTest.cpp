// The shipped sound set: every file is in the game's format without clipping, loops join without
// a click, voice lines have captions, and the sound manager gets a clip for every field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "StoreEngine.h"
#include "content/SoundSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudio.h"
#include "game/audio/SoundManagerScript.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMinus1dBFS = 29204;  // 32767 × 10^(-1/20)

std::vector<fs::path> SoundFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content::SoundsDirectory()))
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

int Peak(const engine::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

/// The jump from the last sample back to the first, in full-scale units.
float SeamJump(const engine::AudioClip& clip) {
    const auto s = clip.samples();
    return static_cast<float>(std::abs(s.front() - s.back())) / 32768.0f;
}

TEST(SoundSet, EveryFileIsMono22kHzAndPeaksBelowMinusOneDecibel) {
    const auto files = SoundFiles();
    ASSERT_GT(files.size(), 50u);
    for (const auto& path : files) {
        const auto clip = engine::AudioClip::Load(path.string());
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        EXPECT_EQ(clip->frequency(), 22050) << path;
        EXPECT_LE(Peak(*clip), kMinus1dBFS) << path;
        EXPECT_GT(Peak(*clip), kMinus1dBFS / 20) << path << " is nearly silent";
        if (path.filename().string().starts_with("footsteps_")) {
            EXPECT_LT(SeamJump(*clip), 0.02f) << path << " clicks where it loops";
        }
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
    for (const auto* loop : {&manager.mainMenuMusic, &manager.gameplayMusic}) {
        EXPECT_GE((*loop)->length(), 15.0f) << (*loop)->name();
        EXPECT_LT(SeamJump(**loop), 0.02f) << (*loop)->name();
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
    EXPECT_EQ(copy.gameplayMusic, manager.gameplayMusic);
    t.Step();
    EXPECT_EQ(SoundManagerScript::Instance, &manager);
}

}  // namespace
