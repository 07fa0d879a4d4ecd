/*
 * Adds two overlays to the story menu, one for choosing an episode and one showing missions as a
 * paged grid, and the two foot buttons that open them. Each overlay is built inactive, its handler
 * component is filled with the widgets it controls, and its opening and closing are wired last. A
 * choice travels through shared state: a card stores the last clicked episode in PlayerPrefs,
 * while the grid reads the selected episode and mission from the persistence holder. Starting a
 * mission is left to the story panel's MissionSelectionScreen.
 */
#include "content/scenes/EpisodeMenuPanels.h"

#include <string>

#include "content/scenes/Backdrops.h"
#include "content/scenes/StoryMissionPanel.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/EpisodeMissionSelectionScript.h"
#include "game/menu/EpisodeSelectionHandlerScript.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

namespace content {

using namespace widgets;

// Starts hidden; the owner of the element shows it. The corner radius should equal that of the
// panel below, 28 for cards and 22 for grid buttons, or the shade's corners will not line up. The
// padlock's margin is a fifth of its size, so an 80 icon sits 16 from the top and right edges.
RectTransform& LockCover(RectTransform& rt, float iconSize, int cornerRadius) {
    RectTransform& lock = Inset(engine::UISystem::CreateElement("Lock", rt), 0, 0, 0, 0);
    AddPanel(lock, {0.02f, 0.03f, 0.05f, 0.62f}, cornerRadius).raycastTarget = false;
    AddPicture(
        Element("Padlock", lock, kTopRight, glm::vec2(-iconSize / 5, -iconSize / 5), glm::vec2(iconSize)),
        engine::UISystem::Current().sprites().IconSprite(engine::Icon::Lock))
        .raycastTarget = false;
    lock.gameObject().SetActive(false);
    return lock;
}

namespace {

constexpr float kTouch = 142;  // 9 mm and more on phones
constexpr glm::vec2 kEpisodeCard{320, 460};
constexpr float kEpisodeGap = 28;
constexpr glm::vec2 kGridButton{200, 140};
constexpr float kGridGap = 20;
constexpr int kGridColumns = 7;

/// A panel that covers the story panel whole while it is open.
RectTransform& FullPanel(RectTransform& parent, const char* name, const char* title) {
    RectTransform& panel = Inset(engine::UISystem::CreateElement(name, parent), 0, 0, 0, 0);
    // Unlike the lock covers, these pictures keep taking pointer hits, so presses beside the
    // overlay's buttons do not fall through to the story panel.
    AddPicture(panel, Backdrop(0));
    AddPicture(Inset(engine::UISystem::CreateElement("Shade", panel), 0, 0, 0, 0), {},
               {0.02f, 0.03f, 0.06f, 0.62f});
    Label(Element("Title", panel, kTopLeft, {60, -28}, {1200, 90}), title,
          {.size = 64, .color = palette::kGold, .style = FontStyle::Bold});
    // Inactive before the caller adds its handler, which therefore stays dormant until the overlay
    // is first opened.
    panel.gameObject().SetActive(false);
    return panel;
}

/// A button along a panel's foot, `right` units from the right edge.
engine::Button& FootButton(RectTransform& panel, const char* name, std::string caption, float right,
                           float width, glm::vec4 color) {
    // Callers must leave room themselves: PLAY at 60 with width 420 ends at 480, so the BACK
    // beside it starts at 520, 40 units further.
    return AddButton(Element(name, panel, kBottomRight, {-right, 20}, {width, kTouch}), std::move(caption),
                     color);
}

/// A button that opens `overlay` over the story panel, and the overlay's own that closes it.
void OpenAndClose(engine::Button& opener, engine::Button& close, GameObject& overlay) {
    // The listeners hold the overlay by reference, so it has to live as long as either button.
    opener.onClick.AddListener([&overlay] { overlay.SetActive(true); });
    close.onClick.AddListener([&overlay] { overlay.SetActive(false); });
}

void AddEpisodeCard(EpisodeSelectionHandlerScript& handler, RectTransform& row, int episode) {
    // Cards are 320 wide with gaps of 28, so episode 2 starts at 2 * 348 = 696 from the row's left
    // edge.
    const float x = episode * (kEpisodeCard.x + kEpisodeGap);
    RectTransform& card = Element("Episode_" + std::to_string(episode), row, kTopLeft, {x, 0}, kEpisodeCard);
    AddPanel(card, palette::kRaised, 28);
    auto& button = card.gameObject().AddComponent<engine::Button>();
    button.colors.disabled = palette::kLockedTint;
    button.onClick.AddListener([&handler, episode] {
        // The story panel opens on the episode it was last shown.
        engine::PlayerPrefs::SetInt(keys::LastEpisodeClick, episode);
        handler.OnEpisodeClick(episode);
    });
    Label(
        Element("Number", card, kTop, {0, -40}, {260, 170}), std::to_string(episode + 1),
        {.size = 150, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    Label(Element("Name", card, kBottom, {0, 130}, {280, 56}), "EPISODE " + std::to_string(episode + 1),
          {.size = 38, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    // kEpisodePlaces needs an entry for every card, as the episode is used as an index without a
    // range test.
    Label(Element("Place", card, kBottom, {0, 80}, {280, 40}), kEpisodePlaces[episode],
          {.size = 26, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter});
    // The button, ring and lock go into the handler's arrays under the same index, which is the
    // 0-based episode, while the card shows it plus one.
    handler.btnEpisode[episode] = &button;
    handler.highlighters[episode] = &AddRing(card, "Highlight", palette::kGold, 6, 6).gameObject();
    handler.highlighters[episode]->SetActive(false);
    handler.locks[episode] = &LockCover(card, 80, 28).gameObject();
}

GameObject& AddEpisodePanel(RectTransform& parent, MissionSelectionScreen& story, engine::Button& opener) {
    RectTransform& panel = FullPanel(parent, "EpisodePanel", "EPISODES");
    // Without the handler's OnEnable having run, nothing is locked yet: build the cards first.
    auto& handler = panel.gameObject().AddComponent<EpisodeSelectionHandlerScript>();
    handler.missionSelection = &story.gameObject();
    constexpr int kCards = EpisodeSelectionHandlerScript::kEpisodes;
    // There is one gap fewer than there are cards; five cards would take 5 * 320 + 4 * 28 = 1712
    // units. Centring a row of exactly this width centres the cards.
    const float width = kCards * kEpisodeCard.x + (kCards - 1) * kEpisodeGap;
    RectTransform& row = Centred("Cards", panel, kCentre, {0, 10}, {width, kEpisodeCard.y});
    for (int e = 0; e < kCards; ++e) AddEpisodeCard(handler, row, e);
    Label(Element("Hint", panel, kBottomLeft, {64, 60}, {1000, 60}),
          "Clear 7 missions of an episode to open the next", {.size = 32, .color = palette::kTextDim});
    OpenAndClose(opener, FootButton(panel, "Back", "BACK", 60, 360, palette::kRaised), panel.gameObject());
    return panel.gameObject();
}

/// A label named `name` on the button, `inset` (left, top, right, bottom) units inside it.
void ButtonLabel(RectTransform& button, const char* name, const TextStyle& style, glm::vec4 inset) {
    // The label is renamed because the grid finds its labels by name, and inset afterwards so that
    // two labels can share one button.
    engine::Text& label = Label(button, "", style);
    label.gameObject().name = name;
    Inset(*label.GetComponent<RectTransform>(), inset.x, inset.y, inset.z, inset.w);
}

/// One page of the grid: mission buttons in rows, each with its "Count", "Title", "Highlight" and "Lock".
engine::Prefab GridPage(int buttons) {
    // The lambda runs whenever a page is made from the prefab, after this function has returned,
    // so the number of buttons is captured by value.
    return engine::Prefab("Page", [buttons](GameObject& page) {
        RectTransform& pageRect = Inset(page.AddComponent<RectTransform>(), 0, 0, 0, 0);
        for (int b = 0; b < buttons; ++b) {
            RectTransform& rt = AddGridButton(pageRect, b, kGridColumns, kGridButton, kGridGap, 22);
            // The grid fills in the labels named "Count" and "Title" themselves.
            ButtonLabel(rt, "Count",
                        {.size = 60, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
                        {0, 8, 0, 44});
            // On a button 140 high, "Count" takes 8 to 96 from the top and "Title" 96 to 130, so
            // they meet without overlapping.
            ButtonLabel(rt, "Title",
                        {.size = 22, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter},
                        {0, 96, 0, 10});
            // The names "Highlight" and "Lock" are part of the page's layout just like the labels;
            // both start hidden.
            AddRing(rt, "Highlight", palette::kGold, 6, 5).gameObject().SetActive(false);
            LockCover(rt, 44, 22);
        }
    });
}

GameObject& AddMissionGridPanel(RectTransform& parent, MissionSelectionScreen& story,
                                engine::Button& opener) {
    RectTransform& panel = FullPanel(parent, "MissionGridPanel", "MISSION GRID");
    engine::Text& episodeName = Label(Element("Episode", panel, kTopLeft, {610, -46}, {1000, 60}), "",
                                      {.size = 38, .color = palette::kTextDim, .style = FontStyle::Bold});
    auto& grid = panel.gameObject().AddComponent<EpisodeMissionSelectionScript>();
    constexpr int kPageButtons = 26;
    // The multiplier, the template and the page count all come from kPageButtons, so a page holds
    // exactly as many buttons as the grid counts for it.
    grid.multiplier = kPageButtons;
    grid.screenTemplate = GridPage(kPageButtons);
    grid.levelLimit = kListedMissions;
    // Rounds up, so a partly filled last page still counts: 53 missions at 26 a page would need 3
    // pages.
    grid.screenCount = (kListedMissions + kPageButtons - 1) / kPageButtons;
    // Also rounded up: 26 buttons in 7 columns make 4 rows, the last with 5 buttons. The page then
    // measures 1520 by 620.
    constexpr int kRows = (kPageButtons + kGridColumns - 1) / kGridColumns;
    const glm::vec2 pageSize{kGridColumns * kGridButton.x + (kGridColumns - 1) * kGridGap,
                             kRows * kGridButton.y + (kRows - 1) * kGridGap};
    grid.screenParentObj = &Centred("Pages", panel, kCentre, {0, 0}, pageSize).gameObject();
    // Distance from the centre to a pager button's centre: half the page, a gap of 40 and half the
    // button, so 760 + 40 + 71 = 871.
    const float pager = pageSize.x / 2 + 40 + kTouch / 2;
    grid.screenBtns[0] = &AddButton(Centred("Previous", panel, kCentre, {-pager, 0}, glm::vec2(kTouch)),
                                    "\u25C0", palette::kRaised);
    grid.screenBtns[0]->onClick.AddListener([&grid] { grid.BtnOnPreviousScreenClick(); });
    grid.screenBtns[1] = &AddButton(Centred("Next", panel, kCentre, {pager, 0}, glm::vec2(kTouch)), "\u25B6",
                                    palette::kRaised);
    grid.screenBtns[1]->onClick.AddListener([&grid] { grid.BtnOnNextScreenClick(); });
    FootButton(panel, "Play", "PLAY", 60, 420, palette::kAccent).onClick.AddListener([&story] {
        // The holder is read at the press, not at build time, so it gives the latest selection.
        // Without a holder, or with a mission outside the listed range, PLAY does nothing.
        const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
        if (holder && holder->selectedMission >= 0 && holder->selectedMission < kListedMissions)
            story.OnMissionClick(holder->selectedMission);
    });
    // The grid shows the episode the story panel has open: named before the grid opens on it.
    opener.onClick.AddListener([&grid, &episodeName] {
        const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
        // Without a holder the grid falls back to the first episode. An episode beyond the table
        // of places still gets its number, with nothing after the dot.
        const int episode = holder ? holder->selectedEpisode : 0;
        grid.prefixTag = keys::Key(keys::Episode_, episode);
        episodeName.text = "EPISODE " + std::to_string(episode + 1) + " \u00B7 " +
                           (episode < static_cast<int>(kEpisodePlaces.size()) ? kEpisodePlaces[episode] : "");
    });
    // Has to stay after the listener above: the prefix must be in place before this one switches
    // the panel on and the grid starts using it.
    OpenAndClose(opener, FootButton(panel, "Back", "BACK", 520, 360, palette::kRaised), panel.gameObject());
    return panel.gameObject();
}

}  // namespace

EpisodeOverlays AddEpisodeMenuPanels(RectTransform& parent, MissionSelectionScreen& story) {
    // The story screen's object must have a RectTransform, since both opening buttons are placed
    // on it. The overlays themselves go under `parent`, beside the story panel.
    auto& storyPanel = *story.gameObject().GetComponent<RectTransform>();
    engine::Button& grid = FootButton(storyPanel, "GridButton", "GRID", 500, 300, palette::kRaised);
    engine::Button& episodes =
        FootButton(storyPanel, "EpisodesButton", "EPISODES", 840, 300, palette::kRaised);
    // A braced list is evaluated from left to right, so the episode panel is always created before
    // the grid panel.
    return {&AddEpisodePanel(parent, story, episodes), &AddMissionGridPanel(parent, story, grid)};
}

}  // namespace content
