// What a mission asks of the sound manager: gameplay music when the controller wakes, the stored
// switches, a bot's fall, death cry and kill line, the headshot line that stands in for the kill line,
// and the start line when the player is placed.
#include <gtest/gtest.h>

#include "HeardSounds.h"
#include "MissionScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using vask::test::ListeningAudio;
using vask::test::MissionScene;

namespace {

/// A story mission with a listening audio back-end, a sound manager and the headshot banner.
class HeardMission {
public:
    explicit HeardMission(const std::function<void()>& beforeController = {})
        : scene({.setUp = [this](GameManagerScript& gm) { gm.headshot = banner; },
                 .beforeController =
                     [this, beforeController] {
                         audio =
                             static_cast<ListeningAudio*>(&engine::Engine::Current().AddKit<engine::Audio>(
                                 std::make_unique<ListeningAudio>()));
                         sound = &vask::test::AddToneSoundManager();
                         banner = &GameObject::Create("Headshot");
                         banner->SetActive(false);
                         if (beforeController) beforeController();
                     }}) {
        scene.Step();
    }

    /// A bot of the mission, standing.
    static void AddBot() { engine::Instantiate(vask::test::TestBot("Bot"), {0, 0, 10}, {}); }

    ListeningAudio* audio = nullptr;
    SoundManagerScript* sound = nullptr;
    GameObject* banner = nullptr;
    MissionScene scene;
};

}  // namespace

TEST(MissionSounds, TheControllerStartsGameplayMusicAndAppliesTheStoredSwitches) {
    for (const int stored : {1, 0}) {
        // Stored after the manager woke: switched off from the pause screen of an earlier mission.
        HeardMission m([stored] {
            engine::PlayerPrefs::SetInt(keys::isMusic, stored);
            engine::PlayerPrefs::SetInt(keys::isSound, stored);
        });
        EXPECT_EQ(m.audio->Count("gameplay"), 1);
        EXPECT_EQ(m.sound->isMusic, stored == 1);
        EXPECT_EQ(m.sound->isSound, stored == 1);
    }
}

TEST(MissionSounds, AKillPlaysTheFallTheCryAndTheKillLineUnlessTheHeadshotLineSpeaks) {
    HeardMission m;
    m.AddBot();
    m.AddBot();
    m.scene.Step();
    m.audio->heard.clear();
    m.scene.KillOne();
    EXPECT_EQ(m.audio->Count("other0"), 1);
    EXPECT_EQ(m.audio->Count("death"), 1);
    EXPECT_EQ(m.audio->Count("kill"), 1);

    m.audio->heard.clear();
    m.scene.gm->TriggerHeadshot();
    m.scene.KillOne();
    EXPECT_EQ(m.audio->Count("headshot"), 1);
    EXPECT_EQ(m.audio->Count("death"), 1);
    EXPECT_EQ(m.audio->Count("kill"), 0) << "the headshot banner shows";
}

TEST(MissionSounds, PlacingThePlayerPlaysTheStartLine) {
    HeardMission m;
    m.audio->heard.clear();
    m.scene.waves->SpawnPlayerOnRandomPlace();
    EXPECT_EQ(m.audio->Count("start"), 1);
}
