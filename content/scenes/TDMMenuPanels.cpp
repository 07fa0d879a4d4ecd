#include "content/scenes/TDMMenuPanels.h"

#include "content/scenes/Backdrops.h"
#include "content/scenes/TDMArenaScenes.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/Panel.h"
#include "game/persistence/PrefKeys.h"
#include "game/story/EnvSelectionScript.h"
#include "game/tdm/MultiplayerHandlerScript.h"
#include "game/tdm/TDMBattleGroundSelectionScript.h"

namespace content {
namespace {

using namespace widgets;

struct ArenaCard {
    const char* title;
    const char* blurb;
    int picture;  ///< which backdrop shows it
};
constexpr ArenaCard kCards[] = {{"CONTAINER TERMINAL", "Tight corners, short sight lines", 2},
                                {"TOWN SQUARE", "Two storeys round a fountain", 0},
                                {"DESERT OUTPOST", "Long lanes and a watchtower", 1}};

TextStyle Bold(float size, glm::vec4 color = palette::kText) {
    return {.size = size, .color = color, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter};
}

RectTransform& FullPanel(const char* name, RectTransform& parent) {
    RectTransform& panel = engine::UISystem::CreateElement(name, parent);
    panel.Stretch();
    AddPanel(panel, {0.02f, 0.03f, 0.06f, 0.94f}, 0);
    panel.gameObject().SetActive(false);
    return panel;
}

std::string FeeCaption(int fee) {
    return fee == 0 ? "FREE ENTRY" : "ENTRY  " + std::to_string(fee) + " COINS";
}

void AddCard(RectTransform& choice, int arena, TDMBattleGroundSelectionScript& selection,
             EnvSelectionScript& fees) {
    const ArenaCard& card = kCards[arena];
    RectTransform& rt =
        Element("Arena_" + std::to_string(arena), choice, kCentre, {(arena - 1) * 600.0f, -20}, {540, 600});
    AddPanel(rt, palette::kRaised);
    AddPicture(Element("Picture", rt, kTop, {0, -20}, {500, 270}), Backdrop(card.picture));
    Label(Element("Title", rt, kTop, {0, -300}, {500, 60}), card.title, Bold(36, palette::kAccent));
    Label(Element("Blurb", rt, kTop, {0, -355}, {500, 50}), card.blurb, Bold(26, palette::kTextDim));
    Label(Element("Fee", rt, kTop, {0, -405}, {500, 50}), FeeCaption(kArenaFees[arena]),
          Bold(30, palette::kGold));
    RectTransform& border = AddRing(rt, "Chosen", palette::kGold, 6, 6);
    border.gameObject().SetActive(false);
    fees.btnBorder.emplace_back(&border.gameObject());
    engine::Button& play =
        AddButton(Element("PLAY", rt, kBottom, {0, 30}, {300, 90}), "PLAY", palette::kAccent);
    play.onClick.AddListener([&selection, &fees, arena] {
        if (!fees.OnEnvClick(arena)) return;  // the popup says why
        fees.AmountTDMReduct();
        selection.OnBtnEnvironmentClick(arena);
    });
}

/// "Not enough coins", over the cards until OK.
GameObject& NotEnoughCoins(RectTransform& choice) {
    RectTransform& popup = Inset(engine::UISystem::CreateElement("NotEnoughCoins", choice), 0, 0, 0, 0);
    AddPicture(popup, {}, {0.01f, 0.02f, 0.04f, 0.75f});
    RectTransform& card = Centred("Card", popup, kCentre, {0, 0}, {820, 400});
    AddPanel(card, palette::kRaised, 32);
    Label(Element("Title", card, kTop, {0, -50}, {760, 80}), "NOT ENOUGH COINS", Bold(50, palette::kAccent));
    Label(Element("Detail", card, kTop, {0, -140}, {760, 60}), "Win missions to earn the entry fee",
          Bold(30, palette::kTextDim));
    RectTransform* shown = &popup;
    AddButton(Element("OK", card, kBottom, {0, 40}, {320, 130}), "OK", palette::kAccent)
        .onClick.AddListener([shown] { shown->gameObject().SetActive(false); });
    popup.gameObject().SetActive(false);
    return popup.gameObject();
}

/// The arena choice carries the script that, shown after a match whose result asked for the next
/// one, goes on to the next arena by itself.
RectTransform& ArenaChoice(RectTransform& root, const MenuBack& back, TDMPanels& panels) {
    RectTransform& choice = FullPanel("ArenaChoice", root);
    auto& selection = choice.gameObject().AddComponent<TDMBattleGroundSelectionScript>();
    panels.selection = &selection;
    Label(Element("Title", choice, kTop, {0, -50}, {1700, 90}), "TEAM DEATHMATCH: CHOOSE AN ARENA", Bold(52));
    Label(Element("Rules", choice, kTop, {0, -150}, {1400, 50}),
          "5 v 5  -  first to 50 kills or the best score after 10 minutes", Bold(30, palette::kTextDim));
    auto& fees = choice.gameObject().AddComponent<EnvSelectionScript>();
    fees.envAmount.assign(std::begin(kArenaFees), std::end(kArenaFees));
    AddPicture(Element("Coin", choice, kTopRight, {-60, -54}, {72, 72}),
               engine::UISystem::Current().sprites().IconSprite(engine::Icon::Coin))
        .raycastTarget = false;
    RectTransform& coins = Element("Coins", choice, kTopRight, {-150, -50}, {300, 80});
    engine::Text& balance = Label(coins, "0", Bold(40, palette::kGold));
    balance.alignment = TextAnchor::MiddleRight;
    fees.coinText = &balance;
    // The fee is counted off the balance shown: it shows the store's each time the choice opens.
    choice.gameObject().AddComponent<Panel>().OnEnablecall.emplace_back(
        [&balance] { balance.text = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins)); });
    for (int arena = 0; arena < TDMBattleGroundSelectionScript::kArenaCount; ++arena)
        AddCard(choice, arena, selection, fees);
    AddButton(Element("BACK", choice, kBottomLeft, {60, 20}, {320, 142}), "BACK", palette::kRaised)
        .onClick.AddListener(back);
    panels.notEnoughCoins = &NotEnoughCoins(choice);
    fees.notEnoughCoins = panels.notEnoughCoins;
    return choice;
}

/// The matchmaking panel: it draws the teams and starts the arena when it opens.
RectTransform& Matchmaking(RectTransform& root) {
    RectTransform& panel = FullPanel("Matchmaking", root);
    Label(Element("Title", panel, kCentre, {0, 60}, {1200, 100}), "FINDING PLAYERS...",
          Bold(64, palette::kAccent));
    Label(Element("Teams", panel, kCentre, {0, -40}, {1200, 60}), "BLUE TEAM  vs  ORANGE TEAM", Bold(36));
    auto& handler = panel.gameObject().AddComponent<MultiplayerHandlerScript>();
    for (const std::string& name : BotNames()) handler.BOTS.emplace_back(0, name);
    handler.sceneNames = ArenaSceneNames();
    return panel;
}

}  // namespace

TDMPanels AddTeamDeathmatchPanels(RectTransform& canvas, const MenuBack& back) {
    RectTransform& root = engine::UISystem::CreateElement("TeamDeathmatch", canvas);
    root.Stretch();
    TDMPanels panels;
    panels.root = &root.gameObject();
    panels.arenaChoice = &ArenaChoice(root, back, panels).gameObject();
    panels.selection->TDM_Loader = &Matchmaking(root).gameObject();
    return panels;
}

}  // namespace content
