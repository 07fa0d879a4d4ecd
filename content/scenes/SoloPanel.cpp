/*
 * Builds the solo panel: a row of place cards and, over it, a paged grid of that place's levels.
 * AddSoloPanel puts the handlers on the panel, then builds the level overlay, then the cards,
 * whose clicks need the overlay. Pressing a card tells the LevelSelectionHandler which place was
 * chosen, shows the overlay and dresses its buttons from SoloProgress; pressing a level goes
 * through the loading screen to the LevelSelectionScreenHandler. The handlers find things by list
 * index and by child name, so both the order of the cards and the names given here matter.
 */
#include "content/scenes/SoloPanel.h"

#include <algorithm>
#include <string>

#include "content/scenes/Backdrops.h"
#include "content/scenes/EpisodeMenuPanels.h"
#include "content/scenes/LevelModeSetup.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/StoryMissionPanel.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/EpisodeMissionSelectionScript.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/Panel.h"
#include "game/menu/PulseAnimation.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/LevelSelectionHandler.h"
#include "game/story/LevelSelectionScreenHandler.h"
#include "game/story/SoloProgress.h"

namespace content {
namespace {

using namespace widgets;

constexpr glm::vec2 kEnvCard{320, 600};
constexpr float kEnvGap = 28;
constexpr glm::vec2 kLevelButton{320, 260};
constexpr float kLevelGap = 36;
// A page holds up to two rows of five; fewer levels make a smaller page, centred.
constexpr int kPageButtons = std::min(kSoloLevels, 10);
constexpr int kColumns = std::min(kPageButtons, 5);
// Both divisions round up. With 12 levels a page holds 10, in 5 columns and (10 + 4) / 5 = 2 rows,
// on (12 + 9) / 10 = 2 pages. With 3 levels it is one page of 3 columns and one row. kSoloLevels
// must be at least 1, or these divide by zero.
constexpr int kRows = (kPageButtons + kColumns - 1) / kColumns;
constexpr int kPages = (kSoloLevels + kPageButtons - 1) / kPageButtons;

// The tint lets one backdrop serve two places: picture 0 is used plain for the first and darkened
// to blue for the crossroads at night.
struct Place {
    const char* blurb;
    int picture;  ///< which backdrop shows it
    glm::vec4 tint;
};
/// By environment index, as the episodes are.
constexpr Place kPlaces[] = {{"Cranes, sheds and stacked crates", 0, {1, 1, 1, 1}},
                             {"A harbour at dusk and a freighter", 2, {1, 1, 1, 1}},
                             {"A crossroads at night", 0, {0.55f, 0.62f, 0.95f, 1}},
                             {"A desert refinery and its base", 1, {1, 1, 1, 1}},
                             {"A mountain village in the snow", 1, {0.78f, 0.88f, 1, 1}}};

TextStyle Centre(float size, glm::vec4 color = palette::kText, FontStyle style = FontStyle::Bold) {
    return {.size = size, .color = color, .style = style, .align = TextAnchor::MiddleCenter};
}

/// The environments that have a scene to play in.
int PlayablePlaces() {
    // Counts from the front and stops at the first place without a scene, so a gap hides what
    // follows: with scenes for 0, 1 and 3 the answer is 2. The limit also keeps the index inside
    // both the scene names and kPlaces.
    const std::vector<std::string>& scenes = EpisodeSceneNames();
    int count = 0;
    while (count < static_cast<int>(std::min(scenes.size(), std::size(kPlaces))) &&
           MainMenuHandler::HasScene(scenes[static_cast<std::size_t>(count)]))
        ++count;
    return count;
}

std::string ClearedCaption(int env) {
    return std::to_string(SoloProgress::Cleared(env, kSoloLevels)) + " / " + std::to_string(kSoloLevels);
}

// ---- The place cards ------------------------------------------------------------------------------

void AddCheck(RectTransform& card, LevelSelectionHandler& handler) {
    // Neither picture takes raycasts, so a press on the badge still reaches the card's button
    // underneath.
    RectTransform& back = Element("CheckBack", card, kTopLeft, {24, -24}, {60, 60});
    AddPicture(back, engine::UISystem::Current().sprites().Disc(), {0.02f, 0.03f, 0.06f, 0.8f})
        .raycastTarget = false;
    RectTransform& check = Element("Check", back, kTopLeft, {6, -6}, {48, 48});
    // Reads checksSprites[0], so that list must be filled before the first card is built;
    // AddSoloPanel does so.
    engine::Image& image = AddPicture(check, handler.checksSprites[0], palette::kGold);
    image.raycastTarget = false;
    handler.EnvCheck.emplace_back(&image);
}

/// The lock of a place not yet open, saying what opens it.
void AddPlaceLock(RectTransform& card, LevelSelectionHandler& handler, int env) {
    // Names the place before this one, hence env - 1: the card of place 2 asks for the levels of
    // place 1. It must not be called for place 0.
    RectTransform& lock = LockCover(card, 80, 28);
    Label(Element("Opens", lock, kTop, {0, -76}, {kEnvCard.x - 60, 100}),
          std::string("Win every level of ") + kEpisodePlaces[static_cast<std::size_t>(env - 1)],
          Centre(26, palette::kText, FontStyle::Normal));
    lock.gameObject().SetActive(true);
    handler.envLocks.emplace_back(&lock.gameObject());
}

engine::Text& AddClearedCount(RectTransform& card) {
    Label(Element("ClearedCaption", card, kBottom, {0, 110}, {kEnvCard.x - 40, 40}), "LEVELS CLEARED",
          Centre(24, palette::kTextDim, FontStyle::Normal));
    // Left blank here; the text is written each time the panel opens.
    return Label(Element("Cleared", card, kBottom, {0, 40}, {kEnvCard.x - 40, 70}), "",
                 Centre(44, palette::kGold));
}

// Adds one entry to each of the handler's lists and one to `cleared`. The position in those lists
// stands for the place, so cards must be built in order from 0, and a new list needs an entry for
// each card.
engine::Button& AddPlaceCard(RectTransform& row, LevelSelectionHandler& handler, int env,
                             std::vector<engine::Text*>& cleared) {
    const Place& place = kPlaces[env];
    // Cards sit side by side: place 2 starts at 2 * (320 + 28) = 696 from the row's left edge.
    RectTransform& card =
        Element("SoloEnv_" + std::to_string(env), row, kTopLeft, {env * (kEnvCard.x + kEnvGap), 0}, kEnvCard);
    AddPanel(card, palette::kRaised, 28);
    auto& button = card.gameObject().AddComponent<engine::Button>();
    button.colors.disabled = palette::kLockedTint;
    AddPicture(Element("Picture", card, kTop, {0, -16}, {kEnvCard.x - 32, 200}), Backdrop(place.picture),
               place.tint)
        .raycastTarget = false;
    AddCheck(card, handler);
    const std::string name = kEpisodePlaces[static_cast<std::size_t>(env)];
    Label(Element("Name", card, kTop, {0, -236}, {kEnvCard.x - 20, 60}), name, Centre(40, palette::kAccent));
    Label(Element("Blurb", card, kTop, {0, -300}, {kEnvCard.x - 40, 80}), place.blurb,
          Centre(26, palette::kTextDim, FontStyle::Normal));
    cleared.push_back(&AddClearedCount(card));
    RectTransform& highlight = AddRing(card, "Highlight", palette::kGold, 6, 6);
    highlight.gameObject().SetActive(false);
    handler.envHighter.emplace_back(&highlight.gameObject());
    handler.btnEnv.emplace_back(&button);
    handler.envName.push_back(name);
    handler.soloEnvStatusTag.push_back(SoloProgress::OpenKey(env));
    handler.soloModeEnvTags.push_back(SoloProgress::ProgressKey(env));
    if (env == 0) {
        // The null entry keeps envLocks in step with the other lists; without it the lock of place
        // 1 would be found at index 0.
        handler.envLocks.emplace_back(nullptr);  // the first place is always open
    } else {
        button.SetInteractable(false);  // until its open flag says otherwise
        AddPlaceLock(card, handler, env);
    }
    return button;
}

// ---- The level grid -------------------------------------------------------------------------------

/// A label named `name` on the button, `inset` (left, top, right, bottom) units inside it.
void ButtonLabel(RectTransform& button, const char* name, const TextStyle& style, glm::vec4 inset) {
    engine::Text& label = Label(button, "", style);
    // The name is how the text is found again later: DressLevels looks for "Enemies" among the
    // button's children, for one.
    label.gameObject().name = name;
    Inset(*label.GetComponent<RectTransform>(), inset.x, inset.y, inset.z, inset.w);
}

/// A pressed open level starts once the loading screen is up, as a story mission does.
void StartOnPress(engine::Button& button, LevelSelectionScreenHandler& starter) {
    button.onClick.AddListener([&button, &starter] {
        PlayButtonSound(0);
        // The level may start some time after the press, so the button is kept as a Ref and
        // checked again before use; if it is gone by then, nothing starts.
        LoadingScreen::ShowOrRun([pressed = engine::Ref<engine::Button>(&button), &starter] {
            if (engine::Button* level = pressed.get()) starter.LevelClick(*level);
        });
    });
}

// Builds one cell of a page, with `b` counting within that page, not over all levels. The
// "Cleared" tag and the highlight are made here once and hidden, to be switched on by name or by
// the grid.
void AddLevelButton(RectTransform& page, int b, LevelSelectionScreenHandler& starter) {
    RectTransform& rt = AddGridButton(page, b, kColumns, kLevelButton, kLevelGap, 26);
    StartOnPress(*rt.gameObject().GetComponent<engine::Button>(), starter);
    // The grid writes "Count" and "Title"; the panel the enemies and the cleared tag.
    ButtonLabel(rt, "Count", Centre(110), {0, 30, 0, 96});
    ButtonLabel(rt, "Title", Centre(24, palette::kTextDim, FontStyle::Normal), {0, 150, 0, 64});
    ButtonLabel(rt, "Enemies", Centre(26, palette::kGold), {0, 196, 0, 20});
    RectTransform& tag = Element("Cleared", rt, kTopLeft, {10, -10}, {124, 34});
    AddTag(tag, "CLEARED", palette::kHealth, 17, 20, {0.02f, 0.1f, 0.04f, 1});
    tag.gameObject().SetActive(false);
    RectTransform& highlight = AddRing(rt, "Highlight", palette::kGold, 6, 5);
    highlight.gameObject().AddComponent<PulseAnimation>().amount = 0.012f;
    highlight.gameObject().SetActive(false);
    LockCover(rt, 56, 26);
}

engine::Prefab LevelPage(LevelSelectionScreenHandler& starter) {
    // The function runs when a page is made from the prefab, not here. It keeps a reference to the
    // starter, which must therefore outlive the grid's use of it; both are components of the same
    // overlay.
    return engine::Prefab("Page", [&starter](GameObject& page) {
        RectTransform& pageRect = Inset(page.AddComponent<RectTransform>(), 0, 0, 0, 0);
        for (int b = 0; b < kPageButtons; ++b) AddLevelButton(pageRect, b, starter);
    });
}

/// The levels the grid has just built: cleared tags and each level's enemies.
void DressLevels(const EpisodeMissionSelectionScript& grid, int env) {
    const int cleared = SoloProgress::Cleared(env, kSoloLevels);
    // The index in btnLevels is taken as the level's number. The loop stops at the shorter of the
    // grid's list and kSoloLevels, so spare cells on the last page never read past the enemy
    // table.
    for (int l = 0; l < static_cast<int>(grid.btnLevels.size()) && l < kSoloLevels; ++l) {
        const engine::Button* button = grid.btnLevels[static_cast<std::size_t>(l)].get();
        if (!button) continue;
        // Cleared levels are counted from the first: with 3 cleared, levels 0, 1 and 2 show the
        // tag. It is also switched off for the rest, because the same buttons may have shown
        // another place before.
        if (engine::Transform* tag = button->transform().Find("Cleared"))
            tag->gameObject().SetActive(l < cleared);
        if (engine::Transform* enemies = button->transform().Find("Enemies"))
            enemies->gameObject().GetComponent<engine::Text>()->text =
                std::to_string(kSoloLevelEnemies[static_cast<std::size_t>(l)]) + " ENEMIES";
    }
}

void AddPageButtons(RectTransform& overlay, EpisodeMissionSelectionScript& grid, float halfWidth) {
    constexpr float kPager = 142;
    // The buttons are placed by their centres, so half a button is added to the gap of 40. For a
    // page 1744 wide that is 872 + 40 + 71 = 983 on each side.
    const float x = halfWidth + 40 + kPager / 2;
    grid.screenBtns[0] = &AddButton(Centred("Previous", overlay, kCentre, {-x, 0}, glm::vec2(kPager)),
                                    "\u25C0", palette::kRaised);
    grid.screenBtns[0]->onClick.AddListener([&grid] { grid.BtnOnPreviousScreenClick(); });
    grid.screenBtns[1] =
        &AddButton(Centred("Next", overlay, kCentre, {x, 0}, glm::vec2(kPager)), "\u25B6", palette::kRaised);
    grid.screenBtns[1]->onClick.AddListener([&grid] { grid.BtnOnNextScreenClick(); });
}

// Covers the whole panel with its own backdrop and shade. The parts are created back to front, so
// the backdrop must come first and the shade before the texts.
RectTransform& AddLevelOverlay(RectTransform& panel, LevelSelectionHandler& handler) {
    RectTransform& overlay = Inset(engine::UISystem::CreateElement("SoloLevels", panel), 0, 0, 0, 0);
    AddPicture(overlay, Backdrop(0));
    AddPicture(Inset(engine::UISystem::CreateElement("Shade", overlay), 0, 0, 0, 0), {},
               {0.02f, 0.03f, 0.06f, 0.66f});
    Label(Element("Title", overlay, kTopLeft, {60, -28}, {560, 90}), "SOLO LEVELS",
          {.size = 64, .color = palette::kGold, .style = FontStyle::Bold});
    handler.levelDesText.emplace_back(
        &Label(Element("Place", overlay, kTopLeft, {620, -46}, {900, 60}), "",
               {.size = 40, .color = palette::kText, .style = FontStyle::Bold}));
    auto& starter = overlay.gameObject().AddComponent<LevelSelectionScreenHandler>();
    auto& grid = overlay.gameObject().AddComponent<EpisodeMissionSelectionScript>();
    // The two components need each other: the starter is given the grid, and the grid's page
    // template is built around the starter, so both must exist before the template is made.
    starter.grid = &grid;
    grid.multiplier = kPageButtons;
    grid.screenTemplate = LevelPage(starter);
    grid.levelLimit = kSoloLevels;  // the levels the mode has: no button beyond them
    grid.screenCount = kPages;
    // Gaps lie only between cells, one fewer than the cells. Five columns and two rows make 5 *
    // 320 + 4 * 36 = 1744 by 2 * 260 + 36 = 556.
    const glm::vec2 pageSize{kColumns * kLevelButton.x + (kColumns - 1) * kLevelGap,
                             kRows * kLevelButton.y + (kRows - 1) * kLevelGap};
    grid.screenParentObj = &Centred("Pages", overlay, kCentre, {0, 10}, pageSize).gameObject();
    if (kPages > 1) AddPageButtons(overlay, grid, pageSize.x / 2);
    Label(Element("Hint", overlay, kBottom, {0, 200}, {1400, 50}), "Win a level to open the next",
          Centre(32, palette::kTextDim, FontStyle::Normal));
    RectTransform* shown = &overlay;
    AddButton(Element("BACK", overlay, kBottomLeft, {60, 20}, {320, 142}), "BACK", palette::kRaised)
        .onClick.AddListener([shown] {
            PlayButtonSound(0);
            // Hides the overlay alone; the panel below was never closed, so its cards are there
            // again.
            shown->gameObject().SetActive(false);
        });
    // Starts hidden; a press on a place card opens it.
    overlay.gameObject().SetActive(false);
    return overlay;
}

void AddPlaceCards(RectTransform& panel, LevelSelectionHandler& handler, GameObject& levels) {
    const int places = PlayablePlaces();
    // Three places need 3 * 320 + 2 * 28 = 1016. The max keeps the width at zero instead of minus
    // one gap when no place is playable.
    const float width = places * kEnvCard.x + std::max(0, places - 1) * kEnvGap;
    RectTransform& row = Centred("Cards", panel, kCentre, {0, 20}, {width, kEnvCard.y});
    std::vector<engine::Text*> cleared;
    // Looked up once and used by each card's click without a check, so `levels` must be the object
    // that AddLevelOverlay made.
    const auto* grid = levels.GetComponent<EpisodeMissionSelectionScript>();
    for (int env = 0; env < places; ++env)
        AddPlaceCard(row, handler, env, cleared).onClick.AddListener([&handler, &levels, grid, env] {
            PlayButtonSound(0);
            // The order matters: the place is chosen first, then the overlay is shown, and the
            // buttons are dressed last because DressLevels reads the list the grid has filled by
            // then.
            handler.OnEnvClick(env);
            levels.SetActive(true);
            DressLevels(*grid, env);
        });
    // Each time the panel opens it shows what has been won since.
    panel.gameObject().GetComponent<Panel>()->OnEnablecall.emplace_back([cleared] {
        // The list of texts is captured by copy, since the local one is gone when this runs. The
        // texts themselves belong to the cards. The Panel component used here must already be on
        // the object.
        for (int env = 0; env < static_cast<int>(cleared.size()); ++env)
            cleared[static_cast<std::size_t>(env)]->text = ClearedCaption(env);
    });
}

}  // namespace

SoloPanels AddSoloPanel(RectTransform& parent, const MenuBack& back) {
    RectTransform& panel = MenuPanel(parent, "SoloPanel", "SOLO", back);
    // The panel is the level-based mode's: whatever led here, its levels are played in that mode.
    panel.gameObject().AddComponent<Panel>().OnEnablecall.emplace_back([] {
        // The holder may be missing, in which case the selected mode is left alone.
        if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
            holder->selectedMode = SoloProgress::kLevelMode;
    });
    Label(Element("Rules", panel, kTopLeft, {64, -120}, {1600, 50}),
          "Fixed enemies in every place, level after level. Win every level of a place to open the next.",
          {.size = 30, .color = palette::kTextDim});
    auto& handler = panel.gameObject().AddComponent<LevelSelectionHandler>();
    engine::SpriteLibrary& sprites = engine::UISystem::Current().sprites();
    // Must come before the cards, because each one takes the first of these sprites for its badge.
    handler.checksSprites = {sprites.Ring(8), sprites.IconSprite(engine::Icon::Crosshair)};
    RectTransform& levels = AddLevelOverlay(panel, handler);
    AddPlaceCards(panel, handler, levels.gameObject());
    // The overlay was created before the cards because their clicks need it, so without this step
    // the cards would be drawn on top of it.
    levels.transform().SetAsLastSibling();  // over the cards
    return {&panel.gameObject(), &levels.gameObject()};
}

}  // namespace content
