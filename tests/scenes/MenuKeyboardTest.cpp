// The main menu and its panels played with the keys alone: from wherever the focus starts, the
// arrows reach every control a finger could press, Enter opens a panel and Esc closes it again.
#include <gtest/gtest.h>

#include <set>

#include "HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/menu/MainMenuController.h"
#include "game/services/VaskAdsManager.h"

namespace {

// Starts each test on the settled main menu and offers the walk that finds which controls the
// arrow keys can reach. The helpers press real keys through the engine's keyboard, so they move
// the focus and can change what is open.
class MenuKeyboard : public ::testing::Test {
protected:
    // Declared before the game because the game is built from it. Members are destroyed in reverse
    // order, so the directory also outlasts the game.
    vask::test::TestDataDir dir;
    vask::test::HeadlessGame game{dir, 3};

    void SetUp() override {
        // A player who has answered the consent question, on ad networks that never fill: no
        // advertisement lies over a panel while its controls are looked at.
        engine::PlayerPrefs::SetInt("GDPR", VaskAdsManager::kConsentGiven);
        engine::PlayerPrefs::SetFloat("AdFailureRate", 1);
        engine::SceneManager::LoadScene("MainMenu");
        // Thirty frames let the menu come up before a test touches the focus.
        for (int i = 0; i < 30; ++i) game.Step();
    }
    engine::FocusNavigator& navigator() { return engine::UISystem::Current().navigator(); }
    // Down and up take a frame each, so one call stands for one complete key press.
    void Key(engine::Key key) {
        engine::Input::Current().keyboard().OnKey(key, true);
        game.Step();
        engine::Input::Current().keyboard().OnKey(key, false);
        game.Step();
    }
    /// Every control the arrows lead to from the first one the focus lands on.
    std::set<engine::Selectable*> ReachedByArrows() {
        Key(engine::Key::Down);  // shows the ring on the first control
        // A search over the controls: `open` holds those whose neighbours are still to be tried,
        // `seen` those already found. A control is pushed only on its first insertion into `seen`,
        // so the walk ends even where arrows lead round in circles.
        std::set<engine::Selectable*> seen{navigator().focused()};
        std::vector<engine::Selectable*> open{navigator().focused()};
        while (!open.empty()) {
            engine::Selectable* from = open.back();
            open.pop_back();
            for (engine::Key key :
                 {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right}) {
                // The previous arrow may have moved the focus, so it is put back before each key.
                // All four directions are thus tried from the same control.
                navigator().SetFocus(from);
                Key(key);
                if (engine::Selectable* to = navigator().focused(); seen.insert(to).second)
                    open.push_back(to);
            }
        }
        return seen;
    }
    void ExpectAllReachable(const char* screen) {
        SCOPED_TRACE(screen);
        // The walk leaves the focus wherever it ended, so callers set it again before pressing
        // Enter. The check goes one way: each control the navigator lists must be in the walked
        // set.
        const std::set<engine::Selectable*> reached = ReachedByArrows();
        for (engine::Selectable* s : navigator().Reachable(engine::UISystem::Current()))
            EXPECT_TRUE(reached.contains(s)) << s->transform().parent()->gameObject().name << " / "
                                             << s->gameObject().name << " cannot be reached with the arrows";
    }
    // An object that does not exist counts as not showing, so a negative check also passes when a
    // panel has been removed.
    bool Showing(const char* name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
};

TEST_F(MenuKeyboard, EveryControlOfTheMenuAndOfEachPanelIsReachedAndEscGoesBack) {
    ExpectAllReachable("home");
    const std::pair<const char*, const char*> panels[] = {{"SETTINGS", "SettingsPanel"},
                                                          {"RANKS", "RanksPanel"},
                                                          {"PROFILE", "ProfilePanel"},
                                                          {"SQUAD", "SquadPanel"},
                                                          {"LOADOUT", "LoadoutPanel"}};
    for (const auto& [shortcut, name] : panels) {
        const std::string panel = name;
        // Found by object name anywhere in the scene, not by path, and focused directly: how the
        // arrows get there is already covered by the walk over the home screen.
        auto* button = engine::GameObject::Find(shortcut)->GetComponent<engine::Selectable>();
        navigator().SetFocus(button);
        Key(engine::Key::Return);
        for (int i = 0; i < 150; ++i) game.Step();  // lists filled, the companion walked in
        ASSERT_TRUE(Showing(panel.c_str())) << shortcut;
        ExpectAllReachable(panel.c_str());
        // The next shortcut is on the home screen, so this panel has to be closed before the loop
        // goes on.
        Key(engine::Key::Escape);
        EXPECT_FALSE(Showing(panel.c_str())) << "Esc closes " << panel;
    }
}

TEST_F(MenuKeyboard, TheSoloPlacesAndTheirLevelsAreReachedWithTheArrowsAndEscClosesTheLevelsFirst) {
    MainMenuController::instance->GetScreen(Screens::iapShopGold);  // PLAY on the home screen
    for (int i = 0; i < 40; ++i) game.Step();                       // the cards slide in
    ExpectAllReachable("modes");
    navigator().SetFocus(engine::GameObject::Find("SOLO")->GetComponent<engine::Selectable>());
    Key(engine::Key::Return);
    for (int i = 0; i < 30; ++i) game.Step();
    ASSERT_TRUE(Showing("SoloPanel"));
    ExpectAllReachable("solo places");
    navigator().SetFocus(engine::GameObject::Find("SoloEnv_0")->GetComponent<engine::Selectable>());
    Key(engine::Key::Return);
    ASSERT_TRUE(Showing("SoloLevels"));
    ExpectAllReachable("solo levels");
    // One Escape takes away only the uppermost layer: the levels close and the places beneath them
    // stay open.
    Key(engine::Key::Escape);
    EXPECT_FALSE(Showing("SoloLevels"));
    EXPECT_TRUE(Showing("SoloPanel"));
}

TEST_F(MenuKeyboard, TheConsentQuestionTakesTheKeysAndIsAnsweredWithThemAlone) {
    // SetUp has already stored an answer and loaded the menu. Setting the value back to 0 and
    // loading the scene again brings the question up.
    engine::PlayerPrefs::SetInt("GDPR", 0);
    engine::SceneManager::LoadScene("MainMenu");
    for (int i = 0; i < 30; ++i) game.Step();
    ASSERT_TRUE(Showing("ConsentPanel"));
    std::set<std::string> names;
    for (engine::Selectable* s : navigator().Reachable(engine::UISystem::Current()))
        names.insert(s->gameObject().name);
    // Comparing whole sets checks both directions: a missing name is a button the keys cannot get
    // to, an extra one is a menu control that the question failed to cover.
    EXPECT_EQ(names, (std::set<std::string>{"PRIVACY POLICY", "NO THANKS", "ACCEPT"}))
        << "the menu under the question is out of reach";
    ExpectAllReachable("consent");
    Key(engine::Key::Down);
    // The walk above left the focus on an unknown button of the panel. After the first Down the
    // loop presses Down once more and then Right up to three times, stopping as soon as ACCEPT has
    // the focus.
    for (int i = 0; i < 4 && navigator().focused()->gameObject().name != "ACCEPT"; ++i)
        Key(i == 0 ? engine::Key::Down : engine::Key::Right);
    ASSERT_EQ(navigator().focused()->gameObject().name, "ACCEPT");
    Key(engine::Key::Return);
    EXPECT_FALSE(Showing("ConsentPanel"));
    // Enter must store the same value that SetUp writes by hand for a player who has answered.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR"), VaskAdsManager::kConsentGiven);
}

}  // namespace
