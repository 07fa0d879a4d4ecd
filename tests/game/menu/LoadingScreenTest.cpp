// The loading overlay: its 101 steps and the action after them, real-time waits through a frozen
// game, which copy is the instance, the splash going through it, and the tutorial marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Staged.h"
#include "StoreEngine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/FadeAnimation.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MMTutorial.h"
#include "game/menu/MMWeaponSelectionTutorialHandler.h"
#include "game/menu/Splash.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using vask::test::Staged;
using vask::test::StoreEngine;

namespace {

// Steps the loading screen, the splash and the menu tutorial through whole frames and reads what
// the player would see. ShowLoading opens the overlay, counts 0 to 100 percent in real time, runs
// the given action and hides the overlay waitTim later. ShowOrRun does this through the shared
// instance, or runs the action at once when there is none. The tutorial tests turn on one saved
// flag and on the marker's sceneID.
template <class T>
T& Part(GameObject& root, const char* name) {
    return GameObject::Create(name, &root.transform()).AddComponent<T>();
}

/// A loading screen the way the splash scene authors it, every part present.
LoadingScreen& AddLoadingScreen(float stepSeconds) {
    LoadingScreen* screen = nullptr;
    Staged("Loading", [&](GameObject& root) {
        screen = &root.AddComponent<LoadingScreen>();
        // The overlay is a child, so hiding it leaves the object that carries LoadingScreen
        // active.
        GameObject& overlay = GameObject::Create("Loading_BG", &root.transform());
        overlay.AddComponent<engine::Image>();
        overlay.AddComponent<engine::CanvasGroup>();
        screen->Loading_BG = &overlay;
        screen->BgFade = &overlay.AddComponent<FadeAnimation>();
        screen->txt_Tips = &Part<engine::Text>(overlay, "Tip");
        screen->txt_Tips->gameObject().AddComponent<FadeAnimation>();
        screen->txt_percent = &Part<engine::Text>(overlay, "Percent");
        screen->LongFillbar = &Part<engine::Image>(overlay, "Long");
        screen->ShortFillbar = &Part<engine::Image>(overlay, "Short");
        // The wait for each of the 101 steps: 0.05 makes a full count last about 5 s.
        screen->loadingstatusTim = stepSeconds;
        screen->Tips = {"tip"};
        // Starts hidden, so the tests can tell that ShowLoading is what opens it.
        overlay.SetActive(false);
    });
    return *screen;
}

// What the overlay showed when a new percentage first appeared.
struct Shown {
    std::string percent;
    float shortBar, longBar;
};

}  // namespace

TEST(LoadingScreen, CountsFrom0To100PercentIn101StepsAndRunsTheActionOnlyAfter100) {
    StoreEngine game;
    LoadingScreen& screen = AddLoadingScreen(0.05f);
    std::vector<Shown> shown;
    int actions = 0;
    std::string percentAtAction;
    screen.ShowLoading([&] {
        ++actions;
        percentAtAction = screen.txt_percent->text;
    });
    EXPECT_TRUE(screen.Loading_BG->activeSelf());
    EXPECT_EQ(screen.txt_Tips->text, "tip");
    // Allows four frames for each step, so the loop ends even if the action never runs.
    for (int frame = 0; frame < 101 * 4 && actions == 0; ++frame) {
        // Sampled before the frame is stepped, which catches 0% right after ShowLoading. A
        // percentage held for several frames is stored once, so the index in the list equals the
        // percentage. 100% has to stand for at least one frame before the action, or the list
        // would end at 100 entries.
        if (shown.empty() || shown.back().percent != screen.txt_percent->text)
            shown.push_back(
                {screen.txt_percent->text, screen.ShortFillbar->fillAmount, screen.LongFillbar->fillAmount});
        game.Step();
    }
    ASSERT_EQ(shown.size(), 101u);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(percentAtAction, "100%");
    struct Step {
        int i;
        float shortBar, longBar;
    };
    // The short bar follows i / 100. The long bar stays empty up to 15 and then follows (i - 5) /
    // 100, so 16 gives 0.11 and 100 gives 0.95.
    for (const Step s : {Step{0, 0, 0}, Step{15, 0.15f, 0}, Step{16, 0.16f, 0.11f}, Step{100, 1, 0.95f}}) {
        SCOPED_TRACE(s.i);
        EXPECT_EQ(shown[static_cast<std::size_t>(s.i)].percent, std::to_string(s.i) + "%");
        EXPECT_FLOAT_EQ(shown[static_cast<std::size_t>(s.i)].shortBar, s.shortBar);
        EXPECT_FLOAT_EQ(shown[static_cast<std::size_t>(s.i)].longBar, s.longBar);
    }
    EXPECT_TRUE(screen.BgFade->enabled()) << "the overlay fades out as the action runs";
}

TEST(LoadingScreen, CompletesWhileTheGameIsFrozenAndHidesWaitTimLater) {
    constexpr double kFrame = 1.0 / 200;  // each step waits whole frames: at most one frame over
    StoreEngine game(kFrame);
    LoadingScreen& screen = AddLoadingScreen(0.02f);
    engine::Time::SetTimeScale(0);
    // Below any real time, so a value of 0 or more means that the action has run.
    double actionAt = -1;
    screen.ShowLoading([&] { actionAt = engine::Time::realtimeAsDouble(); });
    const double start = engine::Time::realtimeAsDouble();
    // 1000 frames of 1/200 s are 5 s, about twice the longest count accepted below.
    ASSERT_TRUE(game.StepUntil([&] { return actionAt >= 0; }, 1000)) << "real-time waits ignore the freeze";
    EXPECT_GE(actionAt - start, 101 * 0.02 - 1e-6);
    // Each wait of 0.02 s may run over by one frame of 0.005 s, so 101 steps take between 2.02 s
    // and 2.525 s.
    EXPECT_LE(actionAt - start, 101 * (0.02 + kFrame));
    // Stops 0.1 s short of waitTim, counted from the action. The next 0.2 s pass it.
    game.StepSeconds(screen.waitTim - 0.1);
    EXPECT_TRUE(screen.Loading_BG->activeSelf());
    game.StepSeconds(0.2);
    EXPECT_FALSE(screen.Loading_BG->activeSelf());
}

TEST(LoadingScreen, TheLastToWakeIsTheInstanceAndEveryCopySurvivesSceneLoads) {
    StoreEngine game;
    EXPECT_EQ(LoadingScreen::instance, nullptr);
    int ran = 0;
    LoadingScreen::ShowOrRun([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "without a loading screen the action runs at once";

    // Held as Ref, which turns false once its object is destroyed, so the check after the scene
    // load can tell whether the copies lived.
    engine::Ref<LoadingScreen> first = &AddLoadingScreen(0.01f);
    engine::Ref<LoadingScreen> second = &AddLoadingScreen(0.01f);
    EXPECT_EQ(LoadingScreen::instance, second.get());
    // The new scene makes a third copy on waking, which takes over as the instance from the
    // second.
    game.LoadScene("Later", [](engine::Scene&) { AddLoadingScreen(0.01f); });
    EXPECT_TRUE(first && second) << "earlier copies stay alive";
    EXPECT_NE(LoadingScreen::instance, first.get());
    EXPECT_NE(LoadingScreen::instance, second.get());
    LoadingScreen::ShowOrRun([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "the instance waits for its 100 %";
    // Long enough for 101 steps of 0.01 s at one step a frame.
    game.StepSeconds(2);
    EXPECT_EQ(ran, 2);
}

TEST(LoadingScreen, TheSplashGoesToItsSceneThroughTheLoadingScreen) {
    StoreEngine game;
    game.engine().scenes().Register("MainMenu", [](engine::Scene&) {});
    game.LoadScene("Splash", [](engine::Scene&) {
        AddLoadingScreen(0.01f);  // a step a frame: 100 % after 101 frames
        GameObject::Create("Splash").AddComponent<Splash>();
    });
    // The 101 frames end between the checks at 1.5 s and 2 s: the first still finds the splash
    // with the overlay open, the second finds the menu.
    game.StepSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf());
    game.StepSeconds(0.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf()) << "it covers the new scene for waitTim";
}

TEST(MenuTutorial, TheFirstMarkerSurvivesLaterOnesGoAndADoneTutorialLeavesEverythingAlone) {
    for (const int done : {0, 1}) {
        SCOPED_TRACE(done);
        StoreEngine game;
        // Saved before the marker is made, so the marker wakes with the flag already in force.
        engine::PlayerPrefs::SetInt(keys::MMTutorial, done);
        engine::Ref<MMTutorial> first = &GameObject::Create("Marker").AddComponent<MMTutorial>();
        // Loads a scene with a marker of its own, as a return to the menu would, so that two
        // markers meet.
        game.LoadScene("Next",
                       [](engine::Scene&) { GameObject::Create("Marker").AddComponent<MMTutorial>(); });
        // Gives a marker that destroys itself a frame to leave the world before the count.
        game.Step();
        int markers = 0;
        // Counts by component, because both objects carry the same name; each match adds 1.
        for (const auto& object : engine::World::Current().objects())
            markers += object->GetComponent<MMTutorial>() != nullptr;
        if (done == 0) {
            EXPECT_EQ(MMTutorial::Instance, first.get());
            EXPECT_EQ(markers, 1) << "the first survived the load, the second destroyed itself";
        } else {
            EXPECT_EQ(MMTutorial::Instance, nullptr);
            EXPECT_FALSE(first) << "an ordinary object of its scene";
            EXPECT_EQ(markers, 1) << "the later one stays, doing nothing";
        }
    }
}

TEST(MenuTutorial, TheWeaponScreenShowsOnlyNextAtTheTutorialsFirstStep) {
    struct Case {
        int done;
        bool marker;
        int sceneID;
        bool onlyNext;
    };
    // Just the first row hides Back: the tutorial is not done, a marker exists and it stands at
    // step 0. Each later row changes one of these three and must leave the buttons as they were.
    for (const Case c : {Case{0, true, 0, true}, Case{0, true, 1, false}, Case{0, false, 0, false},
                         Case{1, true, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.done) + " " + std::to_string(c.marker) + " " +
                     std::to_string(c.sceneID));
        StoreEngine game;
        // Made before the flag is saved, so in the last row a marker at step 0 exists and the flag
        // alone has to hold the handler back.
        if (c.marker) GameObject::Create("Marker").AddComponent<MMTutorial>().ToSetSceneID(c.sceneID);
        engine::PlayerPrefs::SetInt(keys::MMTutorial, c.done);
        GameObject& next = GameObject::Create("Next");
        // Next starts hidden and Back shown, the reverse of what the tutorial wants, so the
        // handler has to change both.
        next.SetActive(false);
        GameObject& back = GameObject::Create("Back");
        Staged("WeaponScreen", [&](GameObject& o) {
            auto& handler = o.AddComponent<MMWeaponSelectionTutorialHandler>();
            handler.btnNext = &next;
            handler.btnBack = &back;
        });
        // Checked without a step: the handler must have chosen by the time the screen is staged.
        EXPECT_EQ(next.activeSelf(), c.onlyNext);
        EXPECT_EQ(back.activeSelf(), !c.onlyNext);
    }
}

TEST(MenuTutorial, TheNextButtonMovesTheMarkerOnSoTheScreenKeepsItsButtonsNextTime) {
    StoreEngine game;
    GameObject::Create("Marker").AddComponent<MMTutorial>();
    GameObject& next = GameObject::Create("Next");
    GameObject& back = GameObject::Create("Back");
    GameObject& screen = Staged("WeaponScreen", [&](GameObject& o) {
        auto& handler = o.AddComponent<MMWeaponSelectionTutorialHandler>();
        handler.btnNext = &next;
        handler.btnBack = &back;
    });
    EXPECT_FALSE(back.activeSelf());
    // Moves the marker from step 0 to step 1, which is the state the reopened screen reads.
    screen.GetComponent<MMWeaponSelectionTutorialHandler>()->ChangeSceneIDFOrTutorial();
    EXPECT_EQ(MMTutorial::Instance->sceneID, 1);
    // The first showing hid Back, so it is brought back by hand. Otherwise the last check could
    // not tell a fresh hide from the old one.
    back.SetActive(true);
    // Switching the screen off and on repeats what the handler does when shown, as if the player
    // came back to it.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_TRUE(back.activeSelf());
}
