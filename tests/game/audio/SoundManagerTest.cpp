// The sound manager on the listening silent back-end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HeardSounds.h"
#include "StoreEngine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/persistence/PrefKeys.h"

using engine::PlayerPrefs;

using vask::test::AddToneSoundManager;
using vask::test::Heard;
using vask::test::ListeningAudio;
using vask::test::Tone;

namespace {

// Installs a ListeningAudio as the engine's audio and reads back what it recorded: heard() gives
// clips with their gains, HeardClips() only the names. The engine member must be declared before
// audio_, because the constructor uses it to create the audio.
class SoundManager : public ::testing::Test {
protected:
    SoundManager()
        : audio_(static_cast<ListeningAudio*>(
              &t_.engine().AddKit<engine::Audio>(std::make_unique<ListeningAudio>()))) {}
    // The hook is static and outlives the test, and one test stores a lambda that refers to a
    // local variable. Clearing it keeps that from reaching the next test.
    ~SoundManager() override { SoundManagerScript::IsHeadshotBannerShowing = nullptr; }

    std::vector<Heard>& heard() { return audio_->heard; }
    std::vector<std::string> HeardClips() const { return audio_->Clips(); }
    /// Run the bark routine of a gameplay-music start in scene `scene` for longer than it can last.
    int BarksHeardIn(const std::string& scene, const std::function<void(SoundManagerScript&)>& arrange) {
        SoundManagerScript* manager = nullptr;
        t_.LoadScene(scene, [&](engine::Scene&) { manager = &AddToneSoundManager(); });
        arrange(*manager);
        manager->TriggerMusic(1);
        // 5 s to the first bark, up to ten waits of 25 s and 30 s to spare: 285 s, or 2850 steps
        // of 0.1 s.
        t_.StepSeconds(5 + 10 * 25 + 30);
        return audio_->Count("bark");
    }

    vask::test::StoreEngine t_{0.1};  // long frames: the bark routine runs for minutes
    // Owned by the engine; this pointer only looks at it.
    ListeningAudio* audio_;
};

TEST_F(SoundManager, FirstLaunchSwitchesMusicSoundAndAutoFireOnOnce) {
    auto& manager = AddToneSoundManager();
    // Nothing was stored beforehand, so the manager takes the first-launch path, writes 1 to all
    // three switches and marks that as done.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::once), 1);
    for (auto key : {keys::isMusic, keys::isSound, keys::isAutoFire})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_TRUE(manager.isMusic);
    EXPECT_TRUE(manager.isSound);
}

TEST_F(SoundManager, LaterLaunchesMirrorTheStoredSwitches) {
    struct Case {
        int music, sound;
        bool isMusic, isSound;
    };
    // The stored number need not be 1 to count as on: the last case has music at 2 and expects
    // true.
    for (const Case c : {Case{0, 1, false, true}, Case{1, 0, true, false}, Case{2, 0, true, false}}) {
        // Marks the first launch as past. Without it the manager would write its defaults over the
        // values stored below.
        PlayerPrefs::SetInt(keys::once, 1);
        PlayerPrefs::SetInt(keys::isMusic, c.music);
        PlayerPrefs::SetInt(keys::isSound, c.sound);
        PlayerPrefs::SetInt(keys::isAutoFire, 0);
        auto& manager = AddToneSoundManager();
        EXPECT_EQ(manager.isMusic, c.isMusic) << c.music;
        EXPECT_EQ(manager.isSound, c.isSound) << c.sound;
        EXPECT_EQ(PlayerPrefs::GetInt(keys::isAutoFire), 0) << "the first-launch defaults are written once";
        // The old manager has to be gone before the next case adds one, since a second manager
        // would be removed as a copy. The step lets the destruction finish.
        engine::Destroy(&manager.gameObject());
        t_.Step();
    }
}

TEST_F(SoundManager, TheFirstSurvivesSceneLoadsAndLaterCopiesGo) {
    SoundManagerScript* first = nullptr;
    t_.LoadScene("Splash", [&](engine::Scene&) { first = &AddToneSoundManager(); });
    first->TriggerMusic(0);
    // A Ref reads as null once its object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Ref<SoundManagerScript> copy;
    t_.LoadScene("MainMenu", [&](engine::Scene&) { copy = &AddToneSoundManager(); });
    EXPECT_EQ(SoundManagerScript::Instance, first);
    EXPECT_EQ(copy.get(), nullptr);
    ASSERT_NE(first->musicSource.get(), nullptr);
    EXPECT_TRUE(first->musicSource->isPlaying());
    // A single entry shows that the menu music played on through the scene load and was not
    // started again.
    EXPECT_EQ(HeardClips(), std::vector<std::string>{"menu"});
}

TEST_F(SoundManager, MusicTracksByIdWithTheirVolumeAndLooping) {
    auto& manager = AddToneSoundManager();
    engine::AudioSource& music = *manager.musicSource;
    struct Case {
        int id;
        const char* clip;
        float volume;
        bool loop;
    };
    // Track 0 comes back at the end to show that volume and looping are set for each track and not
    // left over from the one before.
    for (const Case c :
         {Case{0, "menu", 1, true}, Case{1, "gameplay", 0.25f, true}, Case{2, "completed", 1, false},
          Case{3, "failed", 1, false}, Case{0, "menu", 1, true}}) {
        manager.TriggerMusic(c.id);
        t_.Step();
        ASSERT_NE(music.clip(), nullptr);
        EXPECT_EQ(music.clip()->name(), c.clip);
        EXPECT_FLOAT_EQ(music.volume(), c.volume) << c.id;
        EXPECT_EQ(music.loop(), c.loop) << c.id;
        EXPECT_TRUE(music.isPlaying()) << c.id;
    }
    manager.TriggerMusic(4);
    EXPECT_FALSE(music.isPlaying()) << "an unknown id only stops the music";
    // Five entries for five known ids, so the call with id 4 started nothing.
    EXPECT_EQ(HeardClips(), (std::vector<std::string>{"menu", "gameplay", "completed", "failed", "menu"}));
}

TEST_F(SoundManager, ShotsNearTheListenerDuckTheMusicSmoothlyUntilTheFightGoesQuiet) {
    auto& manager = AddToneSoundManager();
    engine::AudioSource& music = *manager.musicSource;
    manager.TriggerMusic(1);
    // The level of the gameplay track before any shot, against which the ducking below is
    // measured.
    const float full = music.volume();
    std::vector<float> volumes;
    // Adding 0.5 rounds to the nearest step, so a division that comes out just under a whole
    // number does not lose one. Without a position, time passes and no shots are heard.
    const auto shootFor = [&](double seconds, std::optional<glm::vec3> where) {
        for (int step = 0; step < static_cast<int>(seconds / 0.1 + 0.5); ++step) {
            if (where) manager.HearCombat(*where);
            t_.Step();
            volumes.push_back(music.volume());
        }
    };
    // 5 units past the limit, so the shots count as too far away.
    shootFor(1, glm::vec3(SoundManagerScript::kCombatNearby + 5, 0, 0));
    EXPECT_FLOAT_EQ(music.volume(), full) << "a fight out of earshot leaves the music alone";
    shootFor(1, glm::vec3(5, 0, 0));
    EXPECT_NEAR(music.volume(), full * SoundManagerScript::kDuckGain, 1e-4f) << "under fire";
    // Waits out the hold and half of the release, which ends partway up the climb back to full
    // volume.
    shootFor(SoundManagerScript::kDuckHold + SoundManagerScript::kDuckRelease / 2, std::nullopt);
    EXPECT_GT(music.volume(), full * SoundManagerScript::kDuckGain) << "coming back up";
    EXPECT_LT(music.volume(), full);
    // Only half of the release is left, so a whole one is more than enough to finish it.
    shootFor(SoundManagerScript::kDuckRelease, std::nullopt);
    EXPECT_FLOAT_EQ(music.volume(), full) << "recovered once the fight went quiet";
    // Runs over the volumes of all the phases above: no single 0.1 s step may change the music by
    // more than 0.4 of its full volume.
    for (std::size_t i = 1; i < volumes.size(); ++i)
        EXPECT_LE(std::abs(volumes[i] - volumes[i - 1]), 0.4f * full) << "no jump at step " << i;
}

TEST_F(SoundManager, EveryTriggerPlaysItsClipOnTheEffectsSource) {
    auto& manager = AddToneSoundManager();
    // The kill line stays silent unless this hook is set and returns false, so its case below
    // depends on it.
    SoundManagerScript::IsHeadshotBannerShowing = [] { return false; };
    struct Case {
        std::function<void()> trigger;
        std::string clipPrefix;
        float minGain, maxGain;
    };
    // Coin and kill lines play at varying gains, so they get a range; the others must be exactly
    // 1. A prefix is enough for the name because lists such as the death cries pick among numbered
    // clips.
    const std::vector<Case> cases = {
        {[&] { manager.TriggerBtnSFX(4); }, "click4", 1, 1},
        {[&] { manager.TriggerOtherSFX(0); }, "other0", 1, 1},
        {[&] { manager.TriggerImmortalSFX(2); }, "immortal2", 1, 1},
        {[&] { manager.TriggerSFX(Tone("shot")); }, "shot", 1, 1},
        {[&] { manager.TriggerCoinSFX(); }, "coin", 0.7f, 1},
        {[&] { manager.TriggerATStartVO(); }, "start", 1, 1},
        {[&] { manager.TriggerAtEnemyKillVO(); }, "kill", 0.3f, 0.8f},
        {[&] { manager.TriggerHumanDeathSFX(); }, "death", 1, 1},
        {[&] { manager.TriggerAtReloadingVO(); }, "reload", 1, 1},
        {[&] { manager.TriggerAtGrenadeThrowVO(); }, "grenade", 1, 1},
        {[&] { manager.TriggerHeadshot(); }, "headshot", 1, 1},
        {[&] { manager.TriggerAtMissionComplteVO(); }, "complete", 1, 1},
        {[&] { manager.TriggerAtMissionFailedVO(); }, "lost", 1, 1},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a size of 1 means this trigger played exactly one clip.
        heard().clear();
        c.trigger();
        ASSERT_EQ(heard().size(), 1u) << c.clipPrefix;
        EXPECT_TRUE(heard()[0].clip.starts_with(c.clipPrefix)) << heard()[0].clip;
        EXPECT_GE(heard()[0].gain, c.minGain) << c.clipPrefix;
        EXPECT_LE(heard()[0].gain, c.maxGain) << c.clipPrefix;
    }
    // Effects overlap: all of them are still sounding on the one source.
    t_.Step();
    EXPECT_TRUE(manager.soundSource->isPlaying());
}

TEST_F(SoundManager, AGroupKilledAtOnceCriesOutTwiceNotOnTopOfItself) {
    auto& manager = AddToneSoundManager();
    // No step runs between the calls, so all five fall at the same moment and only two get
    // through.
    for (int i = 0; i < 5; ++i) manager.TriggerHumanDeathSFX();
    EXPECT_EQ(HeardClips().size(), 2u);
    // After 0.3 s the limit has let go, and the next cry is heard again.
    t_.StepSeconds(0.3);
    manager.TriggerHumanDeathSFX();
    EXPECT_EQ(HeardClips().size(), 3u) << "the next death a moment later is heard";
    heard().clear();
    // The limit also holds for the other effects, here five calls for the same entry.
    for (int i = 0; i < 5; ++i) manager.TriggerOtherSFX(0);
    EXPECT_EQ(HeardClips().size(), 2u) << "five bodies dropping together thud twice";
}

TEST_F(SoundManager, RandomPicksCoverTheListAndMissingEntriesPlayNothing) {
    auto& manager = AddToneSoundManager();
    for (int i = 0; i < 60; ++i) {
        manager.TriggerHumanDeathSFX();
        // Without this pause the limit on cries at the same moment would swallow most of the 60,
        // and the count below would fall short.
        t_.StepSeconds(0.3);  // one death after another, as a firefight has them
    }
    const auto names = HeardClips();
    EXPECT_EQ(
        std::count(names.begin(), names.end(), "death0") + std::count(names.begin(), names.end(), "death1"),
        60);
    // An even pick gives about 30 of each, so more than 15 leaves wide room for chance and still
    // catches a pick that favours one clip.
    EXPECT_GT(std::count(names.begin(), names.end(), "death1"), 15);
    EXPECT_GT(std::count(names.begin(), names.end(), "death0"), 15);

    heard().clear();
    // An index past the end, a negative one and an emptied list: each is ignored without a sound.
    manager.TriggerBtnSFX(5);
    manager.TriggerOtherSFX(-1);
    manager.atGrenade.clear();
    manager.TriggerAtGrenadeThrowVO();
    EXPECT_TRUE(heard().empty());
}

TEST_F(SoundManager, WithSoundOffOnlyTheCoinTickReachesTheMutedSource) {
    auto& manager = AddToneSoundManager();
    SoundManagerScript::IsHeadshotBannerShowing = [] { return false; };
    // Both the switch and the mute are set here. The switch stops the triggers, while the mute
    // acts on whatever still reaches the source.
    manager.isSound = false;
    manager.soundSource->SetMute(true);
    manager.TriggerBtnSFX(0);
    manager.TriggerOtherSFX(0);
    manager.TriggerImmortalSFX(0);
    manager.TriggerSFX(Tone("shot"));
    manager.TriggerATStartVO();
    manager.TriggerAtEnemyKillVO();
    manager.TriggerHumanDeathSFX();
    manager.TriggerAtReloadingVO();
    manager.TriggerAtGrenadeThrowVO();
    manager.TriggerHeadshot();
    manager.TriggerAtMissionComplteVO();
    manager.TriggerAtMissionFailedVO();
    manager.TriggerDogSFX();
    // The coin does not look at isSound, so its clip is still played and recorded, but with a gain
    // of 0 from the muted source.
    manager.TriggerCoinSFX();
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0].clip, "coin");
    EXPECT_EQ(heard()[0].gain, 0) << "the muted source keeps it silent";
}

TEST_F(SoundManager, TheKillLineNeedsAMissionControllerWithItsHeadshotBannerDown) {
    auto& manager = AddToneSoundManager();
    // The hook is unset here, which counts as having no mission and keeps the line silent.
    manager.TriggerAtEnemyKillVO();
    EXPECT_TRUE(heard().empty()) << "no mission controller";
    bool bannerShowing = true;
    // Refers to the local flag, so changing bannerShowing below alters the answer without setting
    // the hook again.
    SoundManagerScript::IsHeadshotBannerShowing = [&] { return bannerShowing; };
    manager.TriggerAtEnemyKillVO();
    EXPECT_TRUE(heard().empty()) << "the headshot line speaks for this kill";
    bannerShowing = false;
    manager.TriggerAtEnemyKillVO();
    EXPECT_EQ(heard().size(), 1u);
}

TEST_F(SoundManager, TenBarksAtMostAndOnlyInGameplayScenes) {
    // Nothing else sounds in this run, so none of the ten is skipped. The run lasts longer than
    // ten waits, so an eleventh would show up.
    EXPECT_EQ(BarksHeardIn("Yard", [](SoundManagerScript&) {}), 10);
}

TEST_F(SoundManager, NoBarkInTheMainMenu) {
    // The same music start and the same length of time as in Yard, so only the scene name makes
    // the difference.
    EXPECT_EQ(BarksHeardIn("MainMenu", [](SoundManagerScript&) {}), 0);
}

TEST_F(SoundManager, ABarkDueWhileAnEffectSoundsIsSkipped) {
    // A 6 s effect covers the first bark at 5 s; the routine still counts it among its ten.
    const int barks = BarksHeardIn("Yard", [](SoundManagerScript& m) { m.TriggerSFX(Tone("speech", 6)); });
    // The effect runs from 0 to 6 s and covers only the bark due at 5 s. The skipped one is not
    // made up for later, which leaves 10 - 1 = 9.
    EXPECT_EQ(barks, 9);
}

}  // namespace
