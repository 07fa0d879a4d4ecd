/*
 * Builds the story menu as a tree of UI elements and hands the pieces that change to one
 * MissionSelectionScreen. Rows are made once and appended to the screen's lists in index order, so
 * a row's place in those lists is also the number its click handler passes back. The screen is
 * created first and given its face sprites before the mission rows are made, because those rows
 * read the locked face from it. Layout is worked out here from the constants below, while clicks
 * go straight to the screen.
 */
#include "content/scenes/StoryMissionPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Pixmap.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/menu/PulseAnimation.h"

namespace content {
namespace {

using namespace widgets;

constexpr float kEpisodeRow = 142, kMissionRow = 142, kRowGap = 14;  // rows of 9 mm and more on phones
// Two neighbouring rings take 5 + 5 of the 14 between rows, so they stay 4 apart. A larger outset
// or a smaller kRowGap would make them meet.
constexpr float kRingOutset = 5;                    // the selection rings lie this far outside their rows
constexpr float kTopBand = 140, kBottomBand = 180;  // title above the cards, play below them

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

RectTransform& Child(const char* name, RectTransform& parent) {
    return engine::UISystem::CreateElement(name, parent);
}

// A mission button face: a rounded card with a lighter rim along its top, as tall as a mission row.
// Only the middle columns stretch with the row's width, so the lock of the locked face keeps its shape.
constexpr int kFaceHeight = static_cast<int>(kMissionRow), kFaceWidth = 200, kFaceRadius = 20,
              kFaceRight = 110;

// Paints the whole card in the rim colour, then the fill over it from 3 pixels down, which leaves
// the rim showing only along the top edge. The order matters: the second rectangle covers most of
// the first.
engine::Pixmap FacePixels(glm::vec4 fill, glm::vec4 rim) {
    engine::Pixmap pixels(kFaceWidth, kFaceHeight);
    pixels.FillRoundedRect({0, 0}, {kFaceWidth, kFaceHeight}, kFaceRadius, rim);
    pixels.FillRoundedRect({0, 3}, {kFaceWidth, kFaceHeight}, kFaceRadius, fill);
    return pixels;
}

void PaintLock(engine::Pixmap& pixels, glm::vec4 color) {
    // The centre is 55 from the right edge, x = 145 of 200. The body reaches from 125 to 165,
    // inside the rightmost 110 columns that Face keeps unstretched. The body is painted over the
    // lower part of the ring, so only the upper arc is left as the shackle.
    const glm::vec2 centre{kFaceWidth - 55, kFaceHeight / 2.0f};
    pixels.FillRing(centre - glm::vec2(0, 10), 15, 9, color);
    pixels.FillRoundedRect(centre + glm::vec2(-20, -8), centre + glm::vec2(20, 24), 5, color);
}

engine::Sprite Face(const char* name, const engine::Pixmap& pixels) {
    // The left and right borders of 20 and 110 leave columns 20 to 90 to stretch. Top and bottom
    // take 71 each, the full 142, so no rows are left to stretch and a row using the face should
    // stay kMissionRow tall.
    constexpr float half = kFaceHeight / 2.0f;
    return Sprites().Add(name, pixels, {kFaceRadius, half, kFaceRight, half});
}

// The order is part of the contract: the array becomes missionButtonStateSprites, which is indexed
// by state, as with kLocked in AddMissionButton.
std::array<engine::Sprite, 3> MissionFaces() {
    engine::Pixmap locked = FacePixels({0.10f, 0.12f, 0.17f, 1}, {0.18f, 0.21f, 0.28f, 1});
    PaintLock(locked, {0.45f, 0.50f, 0.60f, 1});
    return {Face("MissionDone", FacePixels({0.10f, 0.30f, 0.30f, 1}, {0.22f, 0.62f, 0.58f, 1})),
            Face("MissionCurrent", FacePixels({0.86f, 0.46f, 0.06f, 1}, {1, 0.72f, 0.36f, 1})),
            Face("MissionLocked", locked)};
}

/// A selection ring just outside the row.
RectTransform& Ring(RectTransform& row, const char* name, glm::vec4 color, int thickness) {
    return AddRing(row, name, color, thickness, kRingOutset);
}

/// The panel's cards: a dark rounded card with a heading along its top.
RectTransform& Card(RectTransform& parent, const char* name, const char* heading) {
    // The card comes back without a place of its own; the caller sets its anchors or insets it.
    RectTransform& card = Child(name, parent);
    AddPanel(card, palette::kPanel);
    Label(Element("Heading", card, {0, 1}, {36, -22}, {600, 60}), heading,
          {.size = 34, .color = palette::kTextDim, .style = FontStyle::Bold});
    return card;
}

/// The scroll view of a card, under its heading.
RectTransform& CardList(RectTransform& card, engine::Ref<engine::ScrollRect>& scroll) {
    // The top inset of 96 clears the heading, which starts 22 down and is 60 tall, so ends at 82.
    // The list's scroll component is returned through `scroll`, the element to put rows in as the
    // result.
    RectTransform& view = Inset(Child("List", card), 24, 96, 24, 24);
    RectTransform& content = AddScrollList(view, kRowGap);
    content.gameObject().GetComponent<engine::LayoutGroup>()->padding =
        glm::vec4(kRingOutset + 4);  // rings show whole
    scroll = view.gameObject().GetComponent<engine::ScrollRect>();
    return content;
}

// Call in episode order from 0: the four lists filled at the end are matched by position only. The
// episode must also have an entry in kEpisodePlaces, since the index is not checked here.
void AddEpisodeButton(MissionSelectionScreen& screen, RectTransform& list, int episode) {
    RectTransform& row =
        Element("Episode_" + std::to_string(episode), list, {0, 1}, {0, 0}, {0, kEpisodeRow});
    AddPanel(row, palette::kRaised, 22);
    auto& button = row.gameObject().AddComponent<engine::Button>();
    // The episode number is captured by value because the loop that supplies it has ended by the
    // time of a click. The screen is captured by reference and must outlive the button; both live
    // under the same panel.
    button.onClick.AddListener([&screen, episode] { screen.OnEpisodeClick(episode); });
    Label(Element("Name", row, {0, 1}, {30, -12}, {400, 56}), "EPISODE " + std::to_string(episode + 1),
          {.size = 40, .style = FontStyle::Bold});
    Label(Element("Place", row, {0, 1}, {30, -62}, {400, 36}), kEpisodePlaces[episode],
          {.size = 26, .color = palette::kTextDim});
    RectTransform& track = Element("Progress", row, {0, 0}, {30, 24}, {330, 14});
    // Track and fill ignore pointer hits, so a press on the bar still counts for the row's button.
    AddPicture(track, {}, palette::kTrack).raycastTarget = false;
    engine::Image& fill = AddPicture(Inset(Child("Fill", track), 0, 0, 0, 0), {}, palette::kTeal);
    fill.type = engine::Image::Type::Filled;
    fill.raycastTarget = false;
    engine::Text& percent = Label(Element("Percent", row, {1, 0}, {-30, 8}, {160, 50}), "0%",
                                  {.size = 34, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight});
    RectTransform& frame = Ring(row, "Selected", palette::kAccent, 5);
    // Raised 16 above the middle, the arrow spans about 57 to 117 from the row's bottom, over the
    // percentage, which ends at 58.
    RectTransform& arrow = Element("Arrow", row, {1, 0.5f}, {-24, 16}, {48, 60});
    Label(arrow, "\u25B6", {.size = 40, .color = palette::kAccent, .align = TextAnchor::MiddleRight});
    screen.episodeButtonHolder.push_back({&button, &frame.gameObject()});
    screen.arrow.emplace_back(&arrow.gameObject());
    screen.progressionTM.emplace_back(&percent);
    screen.progressionBar.emplace_back(&fill);
}

// Call in mission order from 0, after missionButtonStateSprites is set. The number and caption are
// placeholders, as the same rows serve whichever episode is shown; the click passes only the
// mission.
void AddMissionButton(MissionSelectionScreen& screen, RectTransform& list, int mission) {
    RectTransform& row =
        Element("Mission_" + std::to_string(mission), list, {0, 1}, {0, 0}, {0, kMissionRow});
    engine::Image& face = AddPicture(row, screen.missionButtonStateSprites[MissionSelectionScreen::kLocked]);
    // Slicing is what makes the borders set in Face count; a plain stretch would widen the lock
    // and the corners with the row.
    face.type = engine::Image::Type::Sliced;
    auto& button = row.gameObject().AddComponent<engine::Button>();
    button.colors.disabled = palette::kLockedTint;
    button.onClick.AddListener([&screen, mission] { screen.OnMissionClick(mission); });
    engine::Text& number = Label(Element("Number", row, {0, 0.5f}, {36, 0}, {120, 90}), "01",
                                 {.size = 60, .style = FontStyle::Bold});
    engine::Text& caption = Label(Element("Caption", row, {0, 0.5f}, {170, 0}, {600, 60}), "",
                                  {.size = 30, .style = FontStyle::Bold});
    RectTransform& play = Element("Playable", row, {1, 0.5f}, {-30, 0}, {84, 84});
    AddPicture(play, Sprites().Disc(), {0, 0, 0, 0.35f}).raycastTarget = false;
    Label(play, "\u25B6", {.size = 36, .align = TextAnchor::MiddleCenter});
    RectTransform& highlight = Ring(row, "Highlight", palette::kGold, 6);
    // The ring breathes rather than the row, so the rows below it keep still.
    auto& pulse = highlight.gameObject().AddComponent<PulseAnimation>();
    pulse.amount = 0.012f;
    screen.Episode_Missions.push_back(
        {&button, &face, &number, &play.gameObject(), &highlight.gameObject(), &pulse, &caption});
}

/// Where the mission is fought and how many soldiers hold it: a story mission's total is drawn when
/// it starts, 3 or 4 plus one for every three missions before it, and never more than 29.
std::string MissionCaption(int episode, int mission) {
    // Mission 7 gives 7 / 3 + 3 = 5, so "5–6". From mission 66 the lower end stays at 25 and the
    // range becomes 25–29; the last listed mission, 19, gives 9–10.
    const int fewest = std::min(mission / 3 + 3, 25), most = fewest == 25 ? 29 : fewest + 1;
    // An episode outside the list gets an empty place instead of reading past the array.
    const char* place =
        episode >= 0 && episode < static_cast<int>(kEpisodePlaces.size()) ? kEpisodePlaces[episode] : "";
    return std::string(place) + "  \u00B7  " + std::to_string(fewest) + "\u2013" + std::to_string(most) +
           " SOLDIERS";
}

/// Play: the next mission of the episode shown.
void AddPlayButton(MissionSelectionScreen& screen, RectTransform& panel) {
    // The button's top is at 20 + 142 = 162, below the 180 kept free under the cards.
    RectTransform& rt = Element("Play", panel, {1, 0}, {-60, 20}, {420, 142});
    engine::Button& play = AddButton(rt, "PLAY", palette::kAccent);
    rt.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize = 56;
    play.onClick.AddListener([&screen] {
        // The mission is asked for at the moment of the click, so it follows the episode then
        // shown. A result outside the listed rows makes the press do nothing.
        if (const int mission = screen.CurrentMission(); mission >= 0 && mission < kListedMissions)
            screen.OnMissionClick(mission);
    });
}

}  // namespace

MissionSelectionScreen& AddStoryMissionPanel(RectTransform& parent) {
    RectTransform& panel = Inset(Child("StoryPanel", parent), 0, 0, 0, 0);
    auto& screen = panel.gameObject().AddComponent<MissionSelectionScreen>();
    screen.missionButtonStateSprites = MissionFaces();
    // The current mission's row ends up second, its predecessor above it; the episode shown first.
    screen.MissionYPadding = kMissionRow + 2 * kRowGap;
    screen.EpisodeYPadding = kRowGap;
    screen.missionCaption = MissionCaption;
    Label(Element("Title", panel, {0, 1}, {60, -28}, {900, 90}), "STORY MISSIONS",
          {.size = 64, .color = palette::kGold, .style = FontStyle::Bold});
    RectTransform& episodes = Card(panel, "Episodes", "EPISODES");
    episodes.anchorMin = {0, 0};
    episodes.anchorMax = {0, 1};
    episodes.pivot = {0, 0.5f};
    // With the anchors stretched over the full height, the negative size takes 140 + 180 = 320 off
    // it. Centring alone would leave 160 at both ends, so the shift up by (180 - 140) / 2 = 20
    // makes that 140 above and 180 below.
    episodes.sizeDelta = {660, -(kTopBand + kBottomBand)};
    episodes.anchoredPosition = {60, (kBottomBand - kTopBand) / 2};
    RectTransform& episodeList = CardList(episodes, screen.EpisodeHolderScrollReact);
    for (int e = 0; e < MissionSelectionScreen::kListedEpisodes; ++e)
        AddEpisodeButton(screen, episodeList, e);
    // The episode card ends at 60 + 660 = 720, so starting at 760 leaves a gap of 40. Change the
    // two together.
    RectTransform& missions = Inset(Card(panel, "Missions", "MISSIONS"), 760, kTopBand, 60, kBottomBand);
    screen.missionHolder = &missions.gameObject();
    RectTransform& missionList = CardList(missions, screen.missionHolderScrollReact);
    for (int m = 0; m < kListedMissions; ++m) AddMissionButton(screen, missionList, m);
    AddPlayButton(screen, panel);
    return screen;
}

}  // namespace content
