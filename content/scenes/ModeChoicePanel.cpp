/*
 * Builds the panel on which the player picks a way to play. One table describes the cards, and a
 * loop over it makes a slot, a sliding card and a click listener for each row, matching the row by
 * index with the caller's action. Two scripts on the panel share the result: one holds the
 * selection markers, indexed by mode, and the other the progress bars, indexed by card. A click
 * first tells the selection script the mode and then runs the caller's action.
 */
#include "content/scenes/ModeChoicePanel.h"

#include <string>

#include "content/scenes/Backdrops.h"
#include "content/scenes/MenuPanelSlots.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/menu/UIAnimator.h"
#include "game/menu/progressbarMode.h"
#include "game/story/MM_ModeSelect.h"
#include "game/story/ModeSelectionScript.h"

namespace content {
namespace {

using namespace widgets;

constexpr glm::vec2 kCard{440, 600};
constexpr float kCardGap = 26;
// Sizes the marker list, so it must stay above the highest mode in kCards, which is 2.
constexpr int kModes = 3;  ///< story, team deathmatch, level-based solo: one selection marker each

struct ModeCard {
    const char* title;
    const char* blurb;
    int picture;
    int mode;  ///< the data holder's mode it chooses
    glm::vec4 tint{1};
};
// The row order is a contract: AddModeChoicePanel pairs row i with open[i], gives progress bars to
// rows 0 and 1, and skips the marker of row 1. Solo shares picture 1 with the campaign, and its
// tint tells them apart.
constexpr ModeCard kCards[] = {{"STORY", "Five episodes of missions against waves of soldiers", 0, 0},
                               {"CAMPAIGN", "Fifty missions: defuse, plant, rescue, capture, clear", 1, 0},
                               {"SOLO", "Levels of fixed enemies in every place", 1, 2, {1, 0.62f, 0.48f, 1}},
                               {"TEAM DEATHMATCH", "Five against five, first to 50 kills", 2, 1}};

/// The card's progress bar and its percentage.
progressbarMode& AddProgress(RectTransform& card) {
    // The track is 440 - 190 = 250 wide, which leaves the right end of the card for the
    // percentage.
    RectTransform& track = Element("Progress", card, kBottomLeft, {30, 140}, {kCard.x - 190, 16});
    AddPicture(track, {}, palette::kTrack).raycastTarget = false;
    engine::Image& fill =
        AddPicture(Inset(engine::UISystem::CreateElement("Fill", track), 0, 0, 0, 0), {}, palette::kTeal);
    fill.type = engine::Image::Type::Filled;
    // Track and fill ignore touches, so a tap on them still reaches the card's button.
    fill.raycastTarget = false;
    auto& bar = card.gameObject().AddComponent<progressbarMode>();
    bar.fillbar = &fill;
    bar.txt_percent = &Label(Element("Percent", card, kBottomRight, {-30, 125}, {120, 50}), "0%",
                             {.size = 34, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight});
    return bar;
}

/// A card slides up into place each time the panel opens, the later ones a moment after.
void SlideIn(RectTransform& card, int index) {
    auto& intro = card.gameObject().AddComponent<UICustomAnimator::UIAnimator>();
    intro.MoveInX = false;
    intro.MoveInY = true;
    intro.StartY = -120;
    // Zero is the card's resting place inside its slot, so the slide ends exactly where AddCard
    // put it.
    intro.EndY = 0;
    intro.time = 0.35f;
    // Cards 0 to 3 wait 0, 0.06, 0.12 and 0.18 s.
    intro.delay = 0.06f * index;
    intro.DoFade = false;
    intro.Repeating = false;
}

engine::Button& AddCard(RectTransform& row, const ModeCard& card, int index) {
    // The slot stays put while the card slides into it.
    RectTransform& slot =
        Element("Slot_" + std::to_string(index), row, kTopLeft, {index * (kCard.x + kCardGap), 0}, kCard);
    RectTransform& rt = Element(card.title, slot, kTopLeft, {0, 0}, kCard);
    AddPanel(rt, palette::kRaised, 28);
    engine::Button& button = rt.gameObject().AddComponent<engine::Button>();
    AddPicture(Element("Picture", rt, kTop, {0, -20}, {kCard.x - 40, 220}), Backdrop(card.picture), card.tint)
        .raycastTarget = false;
    Label(
        Element("Title", rt, kTop, {0, -255}, {kCard.x - 20, 64}), card.title,
        {.size = 34, .color = palette::kAccent, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    Label(Element("Blurb", rt, kTop, {0, -320}, {kCard.x - 50, 80}), card.blurb,
          {.size = 28, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter});
    // The whole card is the button; the pill says so.
    RectTransform& go = Element("Go", rt, kBottom, {0, 30}, {300, 84});
    AddPanel(go, palette::kAccent, 42).raycastTarget = false;
    Label(go, "PLAY", {.size = 34, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    SlideIn(rt, index);
    return button;
}

}  // namespace

GameObject& AddModeChoicePanel(RectTransform& parent, const ModeChoiceActions& actions) {
    RectTransform& panel = MenuPanel(parent, "ModeChoice", "CHOOSE HOW TO PLAY", actions.back);
    auto& choice = panel.gameObject().AddComponent<ModeSelectionScript>();
    auto& cards = panel.gameObject().AddComponent<storyModeAlt::MM_ModeSelect>();
    constexpr int kCount = static_cast<int>(std::size(kCards));
    // Four cards and three gaps: 4 * 440 + 3 * 26 = 1838. The last slot starts at 3 * 466 = 1398
    // and ends at the same 1838, so the row is centred as a whole.
    const float width = kCount * kCard.x + (kCount - 1) * kCardGap;
    RectTransform& row = Centred("Cards", panel, kCentre, {0, 30}, {width, kCard.y});
    // Must follow the order of kCards, not that of the fields in ModeChoiceActions.
    const std::function<void()> open[] = {actions.story, actions.campaign, actions.solo,
                                          actions.teamDeathmatch};
    choice.selectionMarkers.resize(kModes);
    for (int i = 0; i < kCount; ++i) {
        engine::Button& button = AddCard(row, kCards[i], i);
        RectTransform& card = *button.GetComponent<RectTransform>();
        // Cards without progress still add a null entry, which keeps the index in Modes equal to
        // the card's index.
        cards.Modes.emplace_back(i < 2 ? &AddProgress(card) : nullptr);
        if (i != 1) {  // one marker per mode: the campaign is a story mode
            RectTransform& marker = AddRing(card, "Selected", palette::kGold, 6, 6);
            marker.gameObject().SetActive(false);
            // Indexed by mode, not by card: team deathmatch is card 3 but fills marker 1, and solo
            // is card 2 and fills marker 2.
            choice.selectionMarkers[static_cast<std::size_t>(kCards[i].mode)] = &marker.gameObject();
        }
        // The action is copied into the listener because the open array ends with this function.
        // The selection script is held by reference, which works because it sits on the panel that
        // contains the button. An empty action is skipped after the mode has been chosen.
        button.onClick.AddListener([&choice, mode = kCards[i].mode, go = open[i]] {
            choice.OnModeSelectWithID(mode);
            if (go) go();
        });
    }
    return panel.gameObject();
}

}  // namespace content
