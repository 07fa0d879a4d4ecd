// The main menu's usage events and interstitials by occasion: each entry tapped as a person taps it,
// the lines it leaves in events.jsonl and whether it asks for an interstitial (its "ad on the way"
// overlay comes up); the mode panel of numbered levels reports the mode chosen and the level
// played. And the first run's consent question, answered by a tap or by Esc, and never asked again.
#include <gtest/gtest.h>

#include <functional>

#include "EventsFile.h"
#include "HeadlessGame.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuController.h"
#include "game/services/VaskAdsManager.h"
#include "game/story/ModeSelection.h"

namespace {

using vask::test::HeadlessGame;
using vask::test::TestDataDir;

// A wrong path throws with its name instead of returning null, so the test fails at the lookup and
// says which button was missing.
engine::Button& ButtonAt(std::string_view root, std::string_view path) {
    engine::Transform* found = engine::GameObject::Find(std::string(root))->transform().Find(path);
    if (!found) throw std::runtime_error(std::string("no ") + std::string(path));
    return *found->gameObject().GetComponent<engine::Button>();
}

// A missing overlay counts as not up. The ads manager itself must exist, which OpenMenu waits for.
bool AdOverlayUp() {
    const engine::GameObject* overlay = VaskAdsManager::instance->_loadingpanel.get();
    return overlay && overlay->activeSelf();
}

// Also answers false before the services exist, so it can be asked right after the first frame.
bool ConsentShowing() {
    return VaskAdsManager::instance && VaskAdsManager::instance->ConsentAsked();
}

// Keeps one game and one events file per test. OpenMenu has to run first, and a round is then an
// action, a look at the overlay, NewEvents and Home.
class MenuServices : public ::testing::Test {
protected:
    /// The menu as the first scene, on networks that never fill: a request shows its overlay and
    /// leaves nothing over the menu.
    void OpenMenu(bool answered) {
        // Both preferences are stored before the scene is loaded, so they are in place when the
        // menu and the ads manager come up.
        if (answered) engine::PlayerPrefs::SetInt("GDPR", VaskAdsManager::kConsentGiven);
        engine::PlayerPrefs::SetFloat("AdFailureRate", 1);
        engine::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(
            game_.StepUntil(5, [] { return MainMenuController::instance && VaskAdsManager::instance; }));
        game_.StepSeconds(3);  // the menu's opening fade
        // These are fields of the live manager, so they can be set only once it exists. Both
        // limits are lifted so that occasions a few seconds apart can each bring up the overlay.
        VaskAdsManager::instance->interstitialSpacingSeconds = 0;
        VaskAdsManager::instance->interruptOnlyAfterPlay = false;
    }
    /// The lines written since the last call.
    std::vector<std::string> NewEvents() {
        // The whole file is read again and only the part after `seen_` is returned: with 4 lines
        // seen and 6 in the file, the last two. The min keeps the start within the vector should
        // the file hold fewer lines than before, and the result is then empty.
        std::vector<std::string> all = vask::test::EventsIn(dir_.path());
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(seen_, all.size())),
                                       all.end());
        seen_ = all.size();
        return fresh;
    }
    /// Back to the home panel, once any overlay has gone.
    void Home() {
        // The order matters: first the overlay gets time to go, then the panels are closed, then
        // the menu gets a moment to settle for the next tap.
        game_.StepSeconds(1.7);
        if (!MainMenuController::instance) return;  // the level button went on into its mission
        // The home panel is the one entry that stays in OpenPanels. The loop relies on each step
        // back removing an entry.
        while (MainMenuController::instance->OpenPanels.size() > 1)
            MainMenuController::instance->method_backBTN();
        game_.StepSeconds(0.3);
    }

    TestDataDir dir_;
    HeadlessGame game_{dir_, 3};
    // Number of event lines that NewEvents has already handed out.
    std::size_t seen_ = 0;
};

TEST_F(MenuServices, EachOccasionLeavesItsEventsAndAsksForItsInterstitial) {
    OpenMenu(true);
    // The mode panel is created by hand here and its handlers are called directly, while the other
    // rows go through buttons of the menu.
    auto& modes = engine::GameObject::Create("ModePanels").AddComponent<ModeSelection>();
    game_.Step();
    // Read and thrown away, so the first row is compared with its own lines only.
    NewEvents();  // the launch
    // Returns an action instead of tapping at once. The button is looked up when the action runs,
    // by which time the row's panel is open.
    const auto tap = [this](const char* path) {
        return [this, path] { game_.Tap(ButtonAt("MainMenuRoot", path)); };
    };
    // An event is written once per receiver, with the SDK line first. Vectors are compared, so
    // this order is part of the check.
    const auto sdkAndService = [](const char* name) {
        return std::vector<std::string>{std::string("analytics-sdk ") + name,
                                        std::string("engine-analytics ") + name};
    };
    struct Occasion {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> lines;
        bool interstitial;
    };
    // The rows run in this order, and the level button stands last because it leaves the menu for
    // a mission. Numbers passed to the mode panel come back unchanged: OnModeClick(1) gives
    // gamemode-1-selected and OnLevelClick(2) gives level-2-play.
    const Occasion occasions[] = {
        {"SETTINGS", tap("HomePanel/Entries/SETTINGS"), sdkAndService("settings-btn-click"), true},
        {"QUIT", tap("HomePanel/QUIT"), sdkAndService("exit-btn-click"), true},
        {"STORY", tap("HomePanel/Entries/STORY"), sdkAndService("STORY-MODE-Open"), true},
        {"PLAY", tap("HomePanel/PLAY"), {}, true},
        {"SQUAD", tap("HomePanel/Entries/SQUAD"), {}, true},
        {"CAMPAIGN card",
         [this, tap] {
             // The mode choice is opened by code, not by a tap on PLAY, which asks for an
             // interstitial of its own. An overlay seen afterwards therefore comes from the card.
             MainMenuController::instance->GetScreen(Screens::iapShopGold);
             game_.StepSeconds(0.5);
             tap("ModeChoice/Cards/Slot_1/CAMPAIGN")();
         },
         {},
         true},
        {"TEAM DEATHMATCH", tap("HomePanel/Entries/TEAM DEATHMATCH"), {}, false},
        {"PROFILE", tap("HomePanel/Entries/PROFILE"), {}, false},
        {"RANKS", tap("HomePanel/Entries/RANKS"), {}, false},
        {"mode button", [&modes] { modes.OnModeClick(1); }, sdkAndService("gamemode-1-selected"), false},
        {"level button",
         [&modes] { modes.OnLevelClick(2); },
         {"analytics-sdk progression start 2", "analytics-sdk level-2-play", "engine-analytics level-2-play"},
         true},
    };
    for (const Occasion& occasion : occasions) {
        occasion.act();
        // Checked straight after the action, because Home waits until the overlay is gone. Lines
        // written during Home would be counted to the next row.
        EXPECT_EQ(AdOverlayUp(), occasion.interstitial) << occasion.name;
        EXPECT_EQ(NewEvents(), occasion.lines) << occasion.name;
        Home();
    }
}

TEST(FirstRunConsent, TheQuestionComesFirstTakesEveryTapAndItsAnswerIsKept) {
    struct Answer {
        const char* name;
        int stored;   ///< "GDPR"
        int sharing;  ///< "ShareUsageData" (1 when left as the settings have it)
    };
    // A refusal is stored as 1, not 0, so it counts as an answer just as the 10 of ACCEPT does.
    // Esc has the same result as NO THANKS. Each answer gets a fresh directory and so a true first
    // run.
    for (const Answer answer : {Answer{"ACCEPT", 10, 1}, Answer{"NO THANKS", 1, 0}, Answer{"Esc", 1, 0}}) {
        const TestDataDir dir;
        {
            // This game ends with the inner block, before the next run opens the same directory.
            // What the second run knows must therefore have been stored on disk.
            HeadlessGame game(dir, 5);
            engine::SceneManager::LoadScene("Splash");
            game.Step();
            ASSERT_TRUE(ConsentShowing()) << "asked as the services come up";
            ASSERT_TRUE(game.StepUntil(6, [] { return MainMenuController::instance != nullptr; }));
            game.StepSeconds(3);
            EXPECT_TRUE(ConsentShowing()) << "the menu came up under the question";
            EXPECT_TRUE(vask::test::EventsIn(dir.path()).empty()) << "no usage event before the answer";
            // PLAY would open a second panel. The count staying at 1 shows that the tap ended at
            // the question.
            game.Tap(ButtonAt("MainMenuRoot", "HomePanel/PLAY"));
            EXPECT_EQ(MainMenuController::instance->OpenPanels.size(), 1U) << "the question takes every tap";
            // The names are plain character pointers, and == on them would compare addresses,
            // hence the string_view.
            if (std::string_view(answer.name) == "Esc") {
                engine::Input::Current().keyboard().OnKey(engine::Key::Escape, true);
                game.Step();
                engine::Input::Current().keyboard().OnKey(engine::Key::Escape, false);
                game.Step();
            } else {
                game.Tap(ButtonAt("VaskServices", std::string("ConsentPanel/Card/") + answer.name));
            }
            EXPECT_FALSE(ConsentShowing()) << answer.name;
            EXPECT_EQ(MainMenuController::instance->OpenPanels.size(), 1U)
                << "Esc answers, it does not go back";
            EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR"), answer.stored) << answer.name;
            // The default of 1 means that an unwritten key counts as sharing, so ACCEPT passes
            // whether or not it writes the key.
            EXPECT_EQ(engine::PlayerPrefs::GetInt("ShareUsageData", 1), answer.sharing) << answer.name;
            // The file was empty until the answer and no scene is loaded in between, so any line
            // found now was released by the answer itself.
            const bool shared = !vask::test::EventsIn(dir.path()).empty();
            EXPECT_EQ(shared, answer.sharing == 1) << answer.name << ": the launch goes out after a yes only";
        }
        // One frame is enough to tell, since in the first run the question was up after a single
        // step.
        HeadlessGame nextRun(dir, 6);
        engine::SceneManager::LoadScene("Splash");
        nextRun.Step();
        EXPECT_FALSE(ConsentShowing()) << answer.name << ": never asked again once answered";
    }
}

}  // namespace
