/*
 * Assembles the main menu on one canvas and ties its panels to the two objects that switch them,
 * the controller and the handler. A Hub carries both, with the back-key input and the canvas,
 * through the builders. Each builder makes its panel and returns it, and AddPanels then files it
 * with the controller under a Screens value and, for some, with the handler under an index.
 * Buttons reach other panels through the Hub's Open and Back, so no panel needs to know another.
 * Creation and sibling order matter throughout, for drawing as well as for waking.
 */
#include "content/scenes/MainMenuHub.h"

#include <string>

#include "content/GameLinks.h"
#include "content/scenes/Backdrops.h"
#include "content/scenes/CampaignPanel.h"
#include "content/scenes/EpisodeMenuPanels.h"
#include "content/scenes/LoadoutPanel.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/MenuPanelSlots.h"
#include "content/scenes/ModeChoicePanel.h"
#include "content/scenes/ProfilePanel.h"
#include "content/scenes/RanksPanel.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/SoloPanel.h"
#include "content/scenes/SquadPanel.h"
#include "content/scenes/StoryMissionPanel.h"
#include "content/scenes/TDMMenuPanels.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/MenuBackInput.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/menu/Panel.h"
#include "game/services/VaskAdsManager.h"

namespace content {
namespace {

using namespace widgets;

constexpr float kTouch = 142;        // 9 mm and more on phones
constexpr float kEntryHeight = 104;  // the home entries: large, in one column
constexpr float kEntryGap = 14;

// Asked for at each call rather than kept, so the sprites come from whichever UI system is
// current.
engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

TextStyle Bold(float size, glm::vec4 color = palette::kText, TextAnchor align = TextAnchor::MiddleLeft) {
    return {.size = size, .color = color, .style = FontStyle::Bold, .align = align};
}

/// Everything the builders wire together.
struct Hub {
    // None of these is owned here. Back and Open copy the controller pointer at the moment they
    // are called, so it has to be set before any builder runs.
    MainMenuController* controller = nullptr;
    MainMenuHandler* handler = nullptr;
    MenuBackInput* backKeys = nullptr;
    RectTransform* canvas = nullptr;

    // The lambda holds the controller, not the Hub: the Hub is a local of BuildMainMenuHub and is
    // gone by the time a button is pressed.
    MenuBack Back() const {
        return [menu = controller] { menu->method_backBTN(); };
    }
    // Grows the list only as far as needed: with 3 slots and index 5 it becomes 6 long, and slots
    // 3 and 4 stay empty until their own panels are filed. The index must not be negative, and
    // filing a screen twice keeps the later panel.
    void Panel(Screens screen, GameObject& panel) const {
        const auto at = static_cast<std::size_t>(MainMenuController::PanelIndex(screen));
        if (controller->ScreenPanels.size() <= at) controller->ScreenPanels.resize(at + 1);
        controller->ScreenPanels[at] = &panel;
    }
    // Unlike Panel, this doesn't grow the list: the handler's screen list must already have
    // kPanelCount slots, and the index must lie below that.
    void HandlerPanel(int index, GameObject& panel) const {
        handler->screen[static_cast<std::size_t>(index)] = &panel;
    }
    // The screen is looked up when the button is pressed, not now, so a button may lead to a panel
    // that is built and filed later.
    std::function<void()> Open(Screens screen) const {
        return [menu = controller, screen] {
            PlayButtonSound(0);
            menu->GetScreen(screen);
        };
    }
};

// ---- Header ------------------------------------------------------------------------------------

void AddPlayerCard(RectTransform& home, MainMenuHandler& handler) {
    RectTransform& card = Element("PlayerCard", home, kTopLeft, {40, -28}, {640, 150});
    AddPanel(card, palette::kPanel, 28);
    RectTransform& avatar = Element("Avatar", card, kTopLeft, {18, -15}, {120, 120});
    // The picture, name and counts set in this card are only starting values. The handler gets a
    // pointer to each, through which the player's own can be shown.
    handler.playerMIcon = &AddPicture(avatar, Sprites().Avatar(1));
    handler.playerNameTag = &Label(Element("Name", card, kTopLeft, {158, -14}, {380, 60}), "", Bold(42));
    RectTransform& flag = Element("Flag", card, kTopRight, {-22, -24}, {66, 44});
    handler.selectedPlayerFlag = &AddPicture(flag, {});
    handler.playerKills =
        &Label(Element("Kills", card, kTopLeft, {158, -80}, {160, 50}), "0", Bold(34, palette::kGold));
    Label(Element("KillsCaption", card, kTopLeft, {158, -116}, {160, 30}), "KILLS",
          {.size = 22, .color = palette::kTextDim});
    handler.playerHeadshots =
        &Label(Element("Headshots", card, kTopLeft, {330, -80}, {200, 50}), "0", Bold(34, palette::kGold));
    Label(Element("HeadshotsCaption", card, kTopLeft, {330, -116}, {200, 30}), "HEADSHOTS",
          {.size = 22, .color = palette::kTextDim});
}

void AddCoins(RectTransform& home, Hub& hub) {
    RectTransform& pill = Element("Coins", home, kTopRight, {-210, -40}, {320, 96});
    AddPanel(pill, palette::kPanel, 48);
    AddPicture(Element("Coin", pill, kTopLeft, {16, -12}, {72, 72}), Sprites().IconSprite(engine::Icon::Coin))
        .raycastTarget = false;
    // One label serves three holders: two fields of the handler and the controller's list of gold
    // labels. Whatever any of them writes shows here, so they have to agree on the format.
    engine::Text& coins = Label(Element("Count", pill, kTopLeft, {100, -8}, {200, 80}), "0", Bold(44));
    hub.handler->coinsCounter = &coins;
    hub.handler->coinText = &coins;
    hub.controller->txt_Gold.emplace_back(&coins);
}

// ---- Home ----------------------------------------------------------------------------------------

/// One entry of the column on the left; the n-th from the top.
engine::Button& Entry(RectTransform& column, const char* caption, int n, std::function<void()> onClick) {
    // Entry 3 lies 3 × (104 + 14) = 354 units under the column's top. The caption is also the
    // object's name.
    RectTransform& rt =
        Element(caption, column, kTopLeft, {0, -n * (kEntryHeight + kEntryGap)}, {460, kEntryHeight});
    engine::Button& button = AddButton(rt, caption, palette::kPanel);
    rt.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize = 36;
    button.onClick.AddListener(std::move(onClick));
    return button;
}

void AddEntries(RectTransform& home, Hub& hub) {
    RectTransform& column = Element("Entries", home, kTopLeft, {40, -220}, {460, 800});
    // Counts only the entries really added, so a missing one leaves no gap: without STORE, SQUAD
    // takes place 2 instead of 3 and moves up by 118 units.
    int n = 0;
    // The empty action is deliberate on this side: the button is handed to the controller, as
    // SETTINGS is below, and gets no behaviour here.
    hub.controller->btn_StoryMission = &Entry(column, "STORY", n++, [] {});
    Entry(column, "TEAM DEATHMATCH", n++, hub.Open(Screens::ModeSelectionTDM));
    // The store is a scene of its own; without it there is no entry.
    if (MainMenuHandler::HasScene(MainMenuHandler::kStoreScene))
        Entry(column, "STORE", n++, [handler = hub.handler] {
            PlayButtonSound(0);
            handler->BtnOnStoreClick();
        });
    // The Screens values here don't describe what opens: WeaponSelection is the squad, iapShopCash
    // the profile and XP_screen the ranks. AddPanels decides which panel stands behind each, so
    // the two places must change together.
    Entry(column, "SQUAD", n++, hub.Open(Screens::WeaponSelection));
    Entry(column, "PROFILE", n++, hub.Open(Screens::iapShopCash));
    Entry(column, "RANKS", n++, hub.Open(Screens::XP_screen));
    hub.controller->btn_Setting = &Entry(column, "SETTINGS", n++, [] {});
}

GameObject& AddHome(Hub& hub, GameObject& pictureBackdrop) {
    RectTransform& home = Inset(engine::UISystem::CreateElement("HomePanel", *hub.canvas), 0, 0, 0, 0);
    // The 3D shot shows only behind home; the other panels lie over the painted backdrop.
    auto& swap = home.gameObject().AddComponent<Panel>();
    swap.OnEnablesOff.emplace_back(&pictureBackdrop);
    swap.OnDisablesOn.emplace_back(&pictureBackdrop);
    // The ad banner belongs to the home screen: on every other panel it would cover the title.
    swap.OnEnablecall.emplace_back([] {
        // The manager is looked up each time home opens, not once at building, so home also works
        // when there is none.
        if (VaskAdsManager* ads = VaskAdsManager::instance) ads->showBanners();
    });
    swap.OnDisablecall.emplace_back([] {
        if (VaskAdsManager* ads = VaskAdsManager::instance) ads->hideBanner();
    });
    AddPlayerCard(home, *hub.handler);
    AddCoins(home, hub);
    // Gets no action here, only its place as the controller's btn_Exit. The call that quits
    // belongs to the QUIT button of the exit prompt.
    engine::Button& quit =
        AddButton(Element("QUIT", home, kTopRight, {-40, -40}, {150, 96}), "QUIT", palette::kRaised);
    hub.controller->btn_Exit = &quit;
    AddEntries(home, hub);
    // The buttons in this corner stack upward by fixed numbers: PLAY ends at 60 + 190 = 250,
    // TRAINING runs from 270 to 370 and LOADOUT starts at 384. A taller PLAY means moving both
    // others.
    RectTransform& play = Element("PLAY", home, kBottomRight, {-60, 60}, {560, 190});
    hub.controller->btn_Play = &AddButton(play, "PLAY", palette::kAccent);
    play.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize = 84;
    AddButton(Element("TRAINING", home, kBottomRight, {-60, 270}, {560, 100}), "TRAINING", palette::kRaised)
        .onClick.AddListener([handler = hub.handler] {
            PlayButtonSound(0);
            handler->BtnOnDemoEnvSelection();
        });
    // The guns to take into the next mission, on the way to PLAY.
    AddButton(Element("LOADOUT", home, kBottomRight, {-60, 384}, {560, 100}), "LOADOUT", palette::kRaised)
        .onClick.AddListener(hub.Open(Screens::Loadout));
    return home.gameObject();
}

// ---- Exit prompt ---------------------------------------------------------------------------------

GameObject& AddExitPrompt(Hub& hub) {
    RectTransform& prompt = Inset(engine::UISystem::CreateElement("ExitPrompt", *hub.canvas), 0, 0, 0, 0);
    // Fills the whole screen and, unlike the purely decorative pictures, keeps catching pointers,
    // so the menu behind can't be pressed while the question is up.
    AddPicture(prompt, {}, {0.01f, 0.02f, 0.04f, 0.8f});
    RectTransform& card = Centred("Card", prompt, kCentre, {0, 0}, {900, 460});
    AddPanel(card, palette::kRaised, 32);
    Label(Element("Question", card, kTop, {0, -50}, {820, 90}), "LEAVE THE BATTLEFIELD?",
          Bold(52, palette::kText, TextAnchor::MiddleCenter));
    Label(Element("Detail", card, kTop, {0, -150}, {820, 60}), "Your progress is saved.",
          {.size = 32, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter});
    AddButton(Element("STAY", card, kBottomLeft, {50, 50}, {370, kTouch}), "STAY", palette::kTeal)
        .onClick.AddListener(hub.Back());
    AddButton(Element("QUIT", card, kBottomRight, {-50, 50}, {370, kTouch}), "QUIT", palette::kRed)
        .onClick.AddListener([handler = hub.handler] { handler->BtnOnQuit(); });
    prompt.gameObject().SetActive(false);
    return prompt.gameObject();
}

// ---- Story ---------------------------------------------------------------------------------------

GameObject& AddStory(Hub& hub) {
    RectTransform& screen = MenuPanel(*hub.canvas, "StoryScreen", "", hub.Back());
    MissionSelectionScreen& story = AddStoryMissionPanel(screen);
    const EpisodeOverlays overlays = AddEpisodeMenuPanels(screen, story);
    // The episode list and the grid open within the story screen and are not filed as screens of
    // their own, so the back-key input has to be told of them separately.
    hub.backKeys->overlays.emplace_back(overlays.episodes);
    hub.backKeys->overlays.emplace_back(overlays.grid);
    // BACK goes over the list's foot, in front of it.
    screen.transform().Find("BACK")->SetAsLastSibling();
    // The story screen announces itself each time it opens.
    screen.gameObject().AddComponent<Panel>().OnEnablecall.emplace_back([] {
        if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerImmortalSFX(0);
    });
    return screen.gameObject();
}

// The order of both lists is their numbering: a flag stands at its country's place in
// kFlagCountries, and playerIcons[0] holds Avatar(1), since the avatars count from 1.
void AddHeaderArt(MainMenuHandler& handler) {
    for (const std::string_view country : kFlagCountries)
        handler.flagsSprites.push_back(Sprites().Flag(country));
    for (int icon = 0; icon < kAvatarIcons; ++icon) handler.playerIcons.push_back(Sprites().Avatar(icon + 1));
}

void AddPanels(Hub& hub, GameObject& pictureBackdrop) {
    // Home has to be built first: it sets the handler's name label and flag, which the profile
    // panel below is given, and the profile and squad panels hide home itself while they are open.
    GameObject& home = AddHome(hub, pictureBackdrop);
    GameObject& modes =
        AddModeChoicePanel(*hub.canvas, {.story = hub.Open(Screens::iapShopAll),
                                         .campaign = hub.Open(Screens::LevelSelection),
                                         .teamDeathmatch = hub.Open(Screens::ModeSelectionTDM),
                                         .back = hub.Back(),
                                         .solo = hub.Open(Screens::ModeSelection)});
    GameObject& story = AddStory(hub);
    GameObject& campaign = AddCampaignPanel(*hub.canvas, hub.Back());
    const SoloPanels solo = AddSoloPanel(*hub.canvas, hub.Back());
    // The solo levels and, below, the notice about coins are overlays like those of the story:
    // known to the back keys but not filed under a Screens value.
    hub.backKeys->overlays.emplace_back(solo.levels);
    const TDMPanels tdm = AddTeamDeathmatchPanels(*hub.canvas, hub.Back());
    hub.backKeys->overlays.emplace_back(tdm.notEnoughCoins);
    GameObject& exit = AddExitPrompt(hub);
    // The values serve as keys only: iapShopGold holds the mode choice and iapShopAll the story. A
    // panel filed under another value than the one its buttons pass to Open would not be reached
    // by them.
    hub.Panel(Screens::MainMenu, home);
    hub.Panel(Screens::iapShopGold, modes);
    hub.Panel(Screens::iapShopAll, story);
    hub.Panel(Screens::LevelSelection, campaign);
    hub.Panel(Screens::ModeSelectionTDM, *tdm.arenaChoice);
    hub.Panel(Screens::ExitScreen, exit);
    // These four close themselves on BACK (or Esc); the stack then steps back behind them.
    hub.Panel(Screens::SettingScreen, BuildSettingsPanel(*hub.canvas, {.onClosed = hub.Back()}));
    hub.Panel(Screens::iapShopCash,
              BuildProfilePanel(*hub.canvas, {.menuNameLabel = hub.handler->playerNameTag.get(),
                                              .menuFlag = hub.handler->selectedPlayerFlag.get(),
                                              .hideWhileOpen = {&home},
                                              .onClosed = hub.Back()}));
    hub.Panel(Screens::XP_screen, BuildRanksPanel(*hub.canvas, {.onClosed = hub.Back()}));
    // Hides both home and the painted backdrop while it is open, and its next step leads straight
    // to the story screen, past the mode choice.
    hub.Panel(Screens::WeaponSelection,
              BuildSquadPanel(*hub.canvas, {.hideWhileOpen = {&home, &pictureBackdrop},
                                            .onNext = hub.Open(Screens::iapShopAll),
                                            .onClosed = hub.Back()}));
    hub.Panel(Screens::ModeSelection, *solo.environments);
    // Home and the loadout both switch the painted backdrop: home going off shows it, the loadout
    // coming on hides it. The last to act wins, so the loadout's stage is visible only if home
    // goes off first.
    const LoadoutPanel loadout =
        BuildLoadoutPanel(*hub.canvas, {.hideWhileOpen = {&pictureBackdrop}, .onClosed = hub.Back()});
    hub.Panel(Screens::Loadout, loadout.root);
    // Joins the label on home in the controller's list, so the balance can be kept the same in
    // both places.
    hub.controller->txt_Gold.emplace_back(&loadout.coins);
    // The handler numbers the same panels in its own way, and kWeapons and kModes share the mode
    // choice. A panel replaced above has to be replaced here too, or the two would switch
    // different objects.
    hub.HandlerPanel(MainMenuHandler::kHome, home);
    hub.HandlerPanel(MainMenuHandler::kWeapons, modes);
    hub.HandlerPanel(MainMenuHandler::kModes, modes);
    hub.HandlerPanel(MainMenuHandler::kStory, story);
    hub.HandlerPanel(MainMenuHandler::kSecondStory, campaign);
    hub.HandlerPanel(MainMenuHandler::kSolo, *solo.environments);
    hub.HandlerPanel(MainMenuHandler::kArenaChoice, *tdm.arenaChoice);
    hub.HandlerPanel(MainMenuHandler::kExitPrompt, exit);
    // The matchmaking panel lies over everything.
    tdm.root->transform().SetAsLastSibling();
}

}  // namespace

void BuildMainMenuHub() {
    // Comes before the canvas: this is the 3D shot, which shows only while the painted backdrop
    // made below is off.
    BuildMenuBackdrop();
    Hub hub;
    // The controller wakes first, to see a next-match request before the handler takes it up.
    hub.controller = &GameObject::Create("MainMenuController").AddComponent<MainMenuController>();
    hub.backKeys = &hub.controller->gameObject().AddComponent<MenuBackInput>();
    hub.canvas = &engine::UISystem::CreateCanvas("MainMenuRoot");
    // Phones are wider than 16:9: the menu keeps its full height and a wider screen gains width, so
    // nothing is pushed off the foot at 2400×1080.
    hub.canvas->gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    // Created before the panels so that it draws behind them. The shade is its child, so hiding
    // the backdrop takes the darkening away as well and leaves the 3D view at full brightness.
    RectTransform& backdrop = Inset(engine::UISystem::CreateElement("Backdrop", *hub.canvas), 0, 0, 0, 0);
    AddPicture(backdrop, Backdrop(0));
    RectTransform& shade = Inset(engine::UISystem::CreateElement("Shade", backdrop), 0, 0, 0, 0);
    AddPicture(shade, {}, {0.02f, 0.03f, 0.06f, 0.55f});
    // Has to exist before the panels, because their builders store labels and panels in it, and
    // yet wake after them; hence it is made here and moved to the end once they are built.
    RectTransform& handlerObject = engine::UISystem::CreateElement("MainMenuHandler", *hub.canvas);
    hub.handler = &handlerObject.gameObject().AddComponent<MainMenuHandler>();
    // Must come before AddPanels, since HandlerPanel writes straight into these slots. Any slot it
    // doesn't fill stays empty.
    hub.handler->screen.resize(MainMenuHandler::kPanelCount);
    hub.handler->rateUsLink = kRateUsURL;
    hub.handler->privacyPolicyLink = kPrivacyPolicyURL;
    hub.handler->moreGamesLink = kMoreGamesURL;
    AddHeaderArt(*hub.handler);
    AddPanels(hub, backdrop.gameObject());
    // The handler wakes after the panels it switches.
    handlerObject.transform().SetAsLastSibling();
}

}  // namespace content
