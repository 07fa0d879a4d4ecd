// The main menu's two controllers: the controller's panel stack and next-match request, the
// handler's play and back rules, its one-shot requests, the episode unlock rule, the quality ends
// and the reward count-up.
#include <gtest/gtest.h>

#include <vector>

#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/MenuBackInput.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

/// Plain panels for a controller and a handler, each with the other's data holder.
class Menu : public vask::test::StoreEngine {
public:
    // The holder exists before either menu object, so a test can set its mode or next-match
    // request first and the controller or handler finds them there when it starts.
    Menu() { holder = &GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>(); }

    // Fills the panel list while the object is inactive, then activates it and runs one frame, so
    // the controller starts with all its panels in place. Anything it should read at start must be
    // stored before this call.
    MainMenuController& Controller() {
        GameObject& object = GameObject::Create("Controller");
        object.SetActive(false);
        controller = &object.AddComponent<MainMenuController>();
        // Slot i receives "Panel" plus i, so an index from PanelIndex leads straight to the
        // matching object.
        for (int i = 0; i < MainMenuController::kPanels; ++i)
            controller->ScreenPanels.emplace_back(&GameObject::Create("Panel" + std::to_string(i)));
        object.SetActive(true);
        Step();
        return *controller;
    }
    // Same staging as Controller(), but without a frame step: the tests read the results of
    // activation directly after this returns.
    MainMenuHandler& Handler() {
        GameObject& object = GameObject::Create("Handler");
        object.SetActive(false);
        handler = &object.AddComponent<MainMenuHandler>();
        for (int i = 0; i < MainMenuHandler::kPanelCount; ++i) {
            GameObject& panel = GameObject::Create("Screen" + std::to_string(i));
            // Panel 0 alone starts active, which gives the handler a single showing screen to
            // begin from.
            panel.SetActive(i == 0);
            handler->screen.emplace_back(&panel);
        }
        object.SetActive(true);
        return *handler;
    }
    // Needs Controller() to have run, since the pointer is null until then. The lookup goes
    // through the controller's own PanelIndex.
    GameObject& ControllerPanel(Screens screen) const {
        return *controller->ScreenPanels[static_cast<std::size_t>(MainMenuController::PanelIndex(screen))];
    }
    // Collects the indices in ascending order, so an expected list has to be written in ascending
    // order too or the comparison fails.
    std::vector<int> Showing() const {
        std::vector<int> shown;
        for (int i = 0; i < MainMenuHandler::kPanelCount; ++i)
            if (handler->IsShowing(i)) shown.push_back(i);
        return shown;
    }
    // Switches the panels directly, past the handler's own rules. Everything goes off first, so
    // panels left over from an earlier case cannot mix with the wanted ones.
    void ShowOnly(std::vector<int> panels) const {
        for (int i = 0; i < MainMenuHandler::kPanelCount; ++i)
            handler->screen[static_cast<std::size_t>(i)]->SetActive(false);
        for (int i : panels) handler->screen[static_cast<std::size_t>(i)]->SetActive(true);
    }

    MMDataPersistenceHolderScript* holder;
    MainMenuController* controller = nullptr;
    MainMenuHandler* handler = nullptr;
};

}  // namespace

// Follows the stack from home to settings, settings again, and back down. The home entry at the
// bottom is not removed by a further back.
TEST(MainMenuController, OpensOnHomeStacksEveryOpenedPanelAndBacksOneStepDownToHome) {
    Menu menu;
    MainMenuController& nav = menu.Controller();
    ASSERT_EQ(nav.OpenPanels.size(), 1u);
    EXPECT_TRUE(menu.ControllerPanel(Screens::MainMenu).activeSelf());
    EXPECT_EQ(menu.holder->selectedMode, 0);

    GameObject* settings = nav.GetScreen(Screens::SettingScreen);
    EXPECT_EQ(settings, &menu.ControllerPanel(Screens::SettingScreen));
    nav.GetScreen(Screens::SettingScreen);  // the same screen twice: pushed twice
    EXPECT_FALSE(menu.ControllerPanel(Screens::MainMenu).activeSelf());
    // The stack is now home, settings, settings. The popped panel and the new top are the same
    // object, so hiding the old one after showing the new one would leave settings switched off.
    nav.method_backBTN();
    EXPECT_TRUE(settings->activeSelf()) << "the same panel on the new top shows again";
    nav.method_backBTN();
    EXPECT_TRUE(menu.ControllerPanel(Screens::MainMenu).activeSelf());
    EXPECT_FALSE(settings->activeSelf());

    // Clearing the log first means the message checked below can only come from the back press on
    // home.
    menu.log().Clear();
    nav.method_backBTN();
    EXPECT_TRUE(menu.log().Contains("Already Full Back"));
    EXPECT_EQ(nav.OpenPanels.size(), 1u);
    EXPECT_TRUE(menu.ControllerPanel(Screens::MainMenu).activeSelf());
}

// ControllerPanel uses PanelIndex as well, so the other tests would not notice two swapped
// screens. The literal numbers here pin the mapping, including ModeSelectionTDM, which sits at 10
// rather than beside ModeSelection.
TEST(MainMenuController, TheScreensOpenTheirFixedPanels) {
    const std::pair<Screens, int> table[] = {
        {Screens::WeaponSelection, 0}, {Screens::ModeSelection, 1}, {Screens::ModeSelectionTDM, 10},
        {Screens::LevelSelection, 2},  {Screens::iapShopAll, 3},    {Screens::iapShopGold, 4},
        {Screens::iapShopCash, 5},     {Screens::XP_screen, 6},     {Screens::ExitScreen, 7},
        {Screens::SettingScreen, 8},   {Screens::MainMenu, 9}};
    for (const auto& [screen, panel] : table) EXPECT_EQ(MainMenuController::PanelIndex(screen), panel);
}

// An ordinary opening ends with mode 0, as the first test checks. With the request set beforehand,
// mode 1 has to survive and the arena choice has to lie on top of home.
TEST(MainMenuController, ANextMatchRequestOpensTheArenaChoiceAndKeepsTheTeamMode) {
    Menu menu;
    menu.holder->isTDMNextMatch = true;
    menu.holder->selectedMode = 1;
    MainMenuController& nav = menu.Controller();
    EXPECT_TRUE(menu.ControllerPanel(Screens::ModeSelectionTDM).activeSelf());
    EXPECT_EQ(nav.OpenPanels.size(), 2u) << "back from it goes home";
    EXPECT_EQ(menu.holder->selectedMode, 1);
}

// Calls Back() directly instead of sending a key press, and walks its order of choices: overlay,
// then panel stack, then the exit prompt on home.
TEST(MenuBackInput, EscapeClosesAnOverlayThenStepsBackAndOnHomeAsksBeforeQuitting) {
    Menu menu;
    MainMenuController& nav = menu.Controller();
    auto& keys = nav.gameObject().AddComponent<MenuBackInput>();
    GameObject& popup = GameObject::Create("Popup");
    keys.overlays.emplace_back(&popup);
    nav.GetScreen(Screens::iapShopGold);
    keys.Back();
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_TRUE(menu.ControllerPanel(Screens::iapShopGold).activeSelf()) << "the overlay went first";
    keys.Back();
    EXPECT_TRUE(menu.ControllerPanel(Screens::MainMenu).activeSelf());
    keys.Back();
    EXPECT_TRUE(menu.ControllerPanel(Screens::ExitScreen).activeSelf()) << "home asks rather than quits";
    EXPECT_FALSE(menu.engine().quitRequested());
    // The exit prompt is an ordinary entry above home, so one more back dismisses it.
    keys.Back();
    EXPECT_TRUE(menu.ControllerPanel(Screens::MainMenu).activeSelf());
}

// Each case sets the showing panels and the mode, makes one click and compares the full set of
// showing panels. That also catches a panel that stays open by mistake.
TEST(MainMenuHandler, PlayAndBackLeadWhereTheirTablesSay) {
    Menu menu;
    MainMenuHandler& handler = menu.Handler();
    using H = MainMenuHandler;
    // `before` must not be empty, because the trace message reads its first element. Both lists
    // name panels in ascending index order.
    struct Case {
        std::vector<int> before;
        int mode;
        bool play;
        std::vector<int> after;
    };
    // The mode decides only some rows: play on the map leads to the story for 0, to team
    // deathmatch for 1 and nowhere for 2. Some rows keep a second panel open, such as the map
    // beneath the arena choice.
    const Case cases[] = {
        {{H::kMap}, 0, true, {H::kStory}},
        {{H::kMap}, 1, true, {H::kTeamDeathmatch}},
        {{H::kMap}, 2, true, {H::kMap}},
        {{H::kSelection}, 0, true, {H::kSelection}},
        {{H::kOnToTDM}, 0, true, {H::kTeamDeathmatch}},
        {{H::kWeapons}, 0, true, {H::kMap, H::kWeapons}},
        {{H::kRank}, 0, true, {H::kWeapons}},
        {{H::kHome}, 0, false, {H::kExitPrompt}},
        {{H::kMap, H::kArenaChoice}, 0, false, {H::kMap, H::kModes}},
        {{H::kWeapons}, 0, false, {H::kHome}},
        {{H::kSelection}, 1, false, {H::kWeapons}},
        {{H::kSelection}, 0, false, {H::kStory}},
        {{H::kStory}, 0, false, {H::kModes}},
        {{H::kRank}, 0, false, {H::kHome}},
        {{H::kProfile, H::kRank}, 0, false, {H::kRank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "panel " << c.before.front() << " mode " << c.mode << (c.play ? " play" : " back"));
        // One handler serves all the cases, so panels and mode are both set again before each
        // click.
        menu.ShowOnly(c.before);
        menu.holder->selectedMode = c.mode;
        c.play ? handler.OnBtnPlayClick() : handler.BtnOnBackClickGeneric();
        EXPECT_EQ(menu.Showing(), c.after);
    }
}

// Episode 3's progress governs episode 4's unlock and episode 4's governs episode 1's. The stored
// 5 and 4 lie on either side of the threshold, so only the first unlocks.
TEST(MainMenuHandler, ReturningWithTheNextMatchRequestShowsTheArenaChoiceOnceAndEpisodeProgressUnlocks) {
    Menu menu;
    menu.holder->isTDMNextMatch = true;
    PlayerPrefs::SetInt("Episode_3", 5);
    PlayerPrefs::SetInt("Episode_4", 4);
    MainMenuHandler& handler = menu.Handler();
    EXPECT_EQ(menu.Showing(), std::vector<int>{MainMenuHandler::kArenaChoice});
    EXPECT_FALSE(menu.holder->isTDMNextMatch);
    EXPECT_EQ(PlayerPrefs::GetInt("IsEpisode_4"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsEpisode_1"), 0) << "four missions of episode 4 are not enough";

    // Switching the object off and on repeats its activation. A request still pending would bring
    // the arena choice back over the home panel set in between.
    handler.gameObject().SetActive(false);
    menu.ShowOnly({MainMenuHandler::kHome});
    handler.gameObject().SetActive(true);
    EXPECT_EQ(menu.Showing(), std::vector<int>{MainMenuHandler::kHome}) << "the request was used up";
}

// The stored 3 is lowered to 2 and written back on activation, before any label or button is
// connected.
TEST(MainMenuHandler, QualityStaysWithinLowAndHighAndAStoredThreeIsCorrected) {
    Menu menu;
    PlayerPrefs::SetInt("GameQuality", 3);
    MainMenuHandler& handler = menu.Handler();
    EXPECT_EQ(handler.selectedQualityID, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("GameQuality"), 2);
    EXPECT_TRUE(menu.log().Contains("GameQuality 3 is out of range"));
    auto& name = GameObject::Create("Quality").AddComponent<engine::Text>();
    handler.qualityNameTM = &name;
    auto& raise = GameObject::Create("Raise").AddComponent<engine::Button>();
    auto& lower = GameObject::Create("Lower").AddComponent<engine::Button>();
    // Slot 0 is the raising button and slot 1 the lowering one, matching the arguments 0 and 1 of
    // ChangeGameQuality.
    handler.btnQualityHandler = {&raise, &lower};
    // Raising from 2 changes nothing in the store, but it does fill in the newly connected label
    // and disable the raise button.
    handler.ChangeGameQuality(0);
    EXPECT_EQ(PlayerPrefs::GetInt("GameQuality"), 2);
    EXPECT_EQ(name.text, "HIGH");
    EXPECT_FALSE(raise.interactable());
    // Three presses take 2 to 1, then 0, then 0 again, so the last one tests the lower end.
    for (int i = 0; i < 3; ++i) handler.ChangeGameQuality(1);
    EXPECT_EQ(PlayerPrefs::GetInt("GameQuality"), 0);
    EXPECT_EQ(name.text, "LOW");
    EXPECT_FALSE(lower.interactable());
    EXPECT_TRUE(raise.interactable());
}

// No coins are stored, so the 100 that the count starts from can only come from the label's text.
TEST(MainMenuHandler, ARewardOfSevenCoinsCountsUpOneATickInSevenTicks) {
    Menu menu;
    MainMenuHandler& handler = menu.Handler();
    auto& label = GameObject::Create("Coins").AddComponent<engine::Text>();
    label.text = "100";
    handler.coinText = &label;
    handler.AddRewardAmount(7);
    std::vector<std::string> shown;
    // Only changes of the text are recorded, so the number of frames per tick does not matter.
    // Sixty frames leave room for seven ticks, and a jump of two coins would show as a missing
    // entry.
    for (int frame = 0; frame < 60; ++frame) {
        menu.Step();
        if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "101", "102", "103", "104", "105", "106", "107"}));
    EXPECT_EQ(PlayerPrefs::GetInt("haveCoins"), 0) << "the count-up only shows";
}
