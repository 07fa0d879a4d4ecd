/*
 * Builds the menu's way into a team match. The entry button opens the arena choice, a card's PLAY
 * button passes its arena index to the selection script, and that script holds the matchmaking
 * panel as its loader. Both panels are children of one root and start hidden. The arena index ties
 * the cards to the scene names, so their orders must agree.
 */
#include "content/scenes/TDMMenuPanels.h"

#include "content/scenes/Backdrops.h"
#include "content/scenes/TDMArenaScenes.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/UISystem.h"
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
// Indexed by arena, in the same order as kArenas in TDMArenaScenes.cpp, and it needs an entry for
// each index below kArenaCount. The picture is a separate number: arena 0 shows backdrop 2.
constexpr ArenaCard kCards[] = {{"CONTAINER TERMINAL", "Tight corners, short sight lines", 2},
                                {"TOWN SQUARE", "Two storeys round a fountain", 0},
                                {"DESERT OUTPOST", "Long lanes and a watchtower", 1}};

TextStyle Bold(float size, glm::vec4 color = palette::kText) {
    return {.size = size, .color = color, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter};
}

// The panel comes back already inactive, so callers fill it while it is hidden.
RectTransform& FullPanel(const char* name, RectTransform& parent) {
    RectTransform& panel = engine::UISystem::CreateElement(name, parent);
    panel.Stretch();
    AddPanel(panel, {0.02f, 0.03f, 0.06f, 0.94f}, 0);
    panel.gameObject().SetActive(false);
    return panel;
}

void AddCard(RectTransform& choice, int arena, TDMBattleGroundSelectionScript& selection) {
    const ArenaCard& card = kCards[arena];
    // Arenas 0, 1 and 2 land at x = -600, 0 and 600; with cards 540 wide that leaves gaps of 60.
    // The row is centred only for three cards.
    RectTransform& rt =
        Element("Arena_" + std::to_string(arena), choice, kCentre, {(arena - 1) * 600.0f, -40}, {540, 640});
    AddPanel(rt, palette::kRaised);
    AddPicture(Element("Picture", rt, kTop, {0, -20}, {500, 300}), Backdrop(card.picture));
    Label(Element("Title", rt, kTop, {0, -340}, {500, 60}), card.title, Bold(36, palette::kAccent));
    Label(Element("Blurb", rt, kTop, {0, -400}, {500, 50}), card.blurb, Bold(26, palette::kTextDim));
    engine::Button& play =
        AddButton(Element("PLAY", rt, kBottom, {0, 30}, {300, 90}), "PLAY", palette::kAccent);
    // The index is captured by value, so each button keeps its own arena after the loop in
    // ArenaChoice has moved on.
    play.onClick.AddListener([&selection, arena] { selection.OnBtnEnvironmentClick(arena); });
}

RectTransform& ArenaChoice(RectTransform& root, TDMBattleGroundSelectionScript& selection) {
    RectTransform& choice = FullPanel("ArenaChoice", root);
    Label(Element("Title", choice, kTop, {0, -50}, {1700, 90}), "TEAM DEATHMATCH: CHOOSE AN ARENA", Bold(52));
    Label(Element("Rules", choice, kTop, {0, -150}, {1400, 50}),
          "5 v 5  -  first to 50 kills or the best score after 10 minutes", Bold(30, palette::kTextDim));
    for (int arena = 0; arena < TDMBattleGroundSelectionScript::kArenaCount; ++arena)
        AddCard(choice, arena, selection);
    engine::Button& back =
        AddButton(Element("BACK", choice, kBottomLeft, {60, 50}, {260, 90}), "BACK", palette::kRaised);
    RectTransform* panel = &choice;
    back.onClick.AddListener([panel] { panel->gameObject().SetActive(false); });
    // The back action does the same as the BACK button: it hides this panel and leaves the root
    // and the menu beneath as they are.
    choice.gameObject().AddComponent<engine::BackAction>().onBack = [panel] {
        panel->gameObject().SetActive(false);
    };
    return choice;
}

/// The matchmaking panel: it draws the teams and starts the arena when it opens.
RectTransform& Matchmaking(RectTransform& root) {
    RectTransform& panel = FullPanel("Matchmaking", root);
    Label(Element("Title", panel, kCentre, {0, 60}, {1200, 100}), "FINDING PLAYERS...",
          Bold(64, palette::kAccent));
    Label(Element("Teams", panel, kCentre, {0, -40}, {1200, 60}), "BLUE TEAM  vs  ORANGE TEAM", Bold(36));
    // The handler is added while the panel is inactive, so its bot names and scene names are in
    // place before the panel first opens. Activating the panel earlier would start it with empty
    // lists.
    auto& handler = panel.gameObject().AddComponent<MultiplayerHandlerScript>();
    for (const std::string& name : BotNames()) handler.BOTS.emplace_back(0, name);
    handler.sceneNames = ArenaSceneNames();
    return panel;
}

}  // namespace

// The selection script is created first because the cards' handlers refer to it. It sits on the
// root, which stays active while both panels are hidden. The entry button is a child of the
// canvas, not of the root, and is created after it, so the root has to be moved to the end.
void AddTeamDeathmatchPanels(RectTransform& canvas) {
    RectTransform& root = engine::UISystem::CreateElement("TeamDeathmatch", canvas);
    root.Stretch();
    auto& selection = root.gameObject().AddComponent<TDMBattleGroundSelectionScript>();
    RectTransform& choice = ArenaChoice(root, selection);
    selection.TDM_Loader = &Matchmaking(root).gameObject();
    RectTransform& entry = Element("TEAM DEATHMATCH", canvas, kTopRight, {-40, -28}, {480, 110});
    engine::Button& open = AddButton(entry, "TEAM DEATHMATCH", palette::kTeal);
    RectTransform* panel = &choice;
    open.onClick.AddListener([panel] { panel->gameObject().SetActive(true); });
    // The panels sit over the entry button.
    root.transform().SetAsLastSibling();
}

}  // namespace content
