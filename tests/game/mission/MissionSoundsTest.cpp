// What a mission asks of the sound manager: gameplay music when the controller wakes, the stored
// switches, a bot's fall, death cry and kill line, the headshot line that stands in for the kill line,
// the start line when the player is placed, the victory and defeat lines of the tags, and the
// result panels' screen sounds and music.
#include <gtest/gtest.h>

#include "HeardSounds.h"
#include "MissionScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/mission/MissionFailedHandlerScript.h"
#include "game/mission/VictorySoloTagHandlerScript.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using vask::test::ListeningAudio;
using vask::test::MissionScene;
using vask::test::Staged;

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

TEST(MissionSounds, TheTagsSpeakTheirLineAndTheResultPanelsPlayTheirScreenSoundAndMusic) {
    struct Case {
        const char* what;
        std::function<void(HeardMission&)> act;
        std::vector<std::string> heard;  ///< clip names in order; "a|b" takes either
    };
    const auto tag = [](bool failed) {
        return [failed](HeardMission&) {
            Staged("Tag", [failed](GameObject& o) {
                o.SetActive(false);
                o.AddComponent<VictorySoloTagHandlerScript>().isMissionFailed = failed;
            }).SetActive(true);
        };
    };
    const auto panel = [](int screen) {
        return [screen](HeardMission& m) {
            GameObject* screens[3] = {&GameObject::Create("Pause"), &GameObject::Create("Complete"),
                                      &GameObject::Create("Failed")};
            screens[1]->AddComponent<MissionCompleteHandlerScript>();
            screens[2]->AddComponent<MissionFailedHandlerScript>();
            auto& ui = GameObject::Create("UI").AddComponent<GP_UIManagerScript>();
            for (GameObject* s : screens) {
                s->SetActive(false);
                ui.Screens.emplace_back(s);
            }
            m.scene.Step();
            m.audio->heard.clear();
            ui.TriggerScreenWithoutDelay(screen);
        };
    };
    const Case cases[] = {
        {"victory tag", tag(false), {"complete0|complete1"}},
        {"defeat tag", tag(true), {"lost0|lost1"}},
        {"complete panel",
         panel(GP_UIManagerScript::kMissionCompleteScreen),
         {"immortal1", "completed", "completed"}},
        {"failed panel", panel(GP_UIManagerScript::kMissionFailedScreen), {"immortal2", "failed"}},
    };
    for (const Case& c : cases) {
        HeardMission m;
        m.audio->heard.clear();
        c.act(m);
        m.scene.Step(2);
        const std::vector<std::string> clips = m.audio->Clips();
        ASSERT_EQ(clips.size(), c.heard.size()) << c.what;
        for (std::size_t i = 0; i < clips.size(); ++i)
            EXPECT_NE(("|" + c.heard[i] + "|").find("|" + clips[i] + "|"), std::string::npos)
                << c.what << ": heard " << clips[i];
    }
}
