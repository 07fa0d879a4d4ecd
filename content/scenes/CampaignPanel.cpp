/*
 * Builds the campaign menu panel: a scrolling list of mission rows on the left and a briefing card
 * on the right. The panel's MM_LS component gets its Levels first, then one row is built from each
 * record. Every row hands back a LevelButton full of handles, so after the build MM_LS holds the
 * button, lock, rings and notice it needs to change a row. The code here sets up the starting look
 * and wiring and keeps no state of its own.
 */
#include "content/scenes/CampaignPanel.h"

#include <cstdio>
#include <string>

#include "content/scenes/MenuScenes.h"
#include "content/scenes/StoryMissionPanel.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/PulseAnimation.h"
#include "game/story/MM_LS.h"

namespace content {
namespace {

using namespace widgets;

constexpr float kRow = 142, kRowGap = 14;
constexpr glm::vec2 kLeftMiddle{0, 0.5f}, kRightMiddle{1, 0.5f};

// OtherMode and NonStory break out to the general text at the end. With no default label, a
// compiler that checks enum switches can point out a StoryModeType that was added but not named
// here.
const char* ObjectiveName(StoryModeType type) {
    switch (type) {
        case StoryModeType::BombDiffuse:
            return "DEFUSE THE BOMB";
        case StoryModeType::BombPlant:
            return "PLANT THE BOMB";
        case StoryModeType::RescueMission:
            return "RESCUE THE HOSTAGE";
        case StoryModeType::CaptureFlag:
            return "CAPTURE THE FLAG";
        case StoryModeType::ClearArea:
            return "CLEAR THE AREA";
        case StoryModeType::OtherMode:
        case StoryModeType::NonStory:
            break;
    }
    return "ELIMINATE THE ENEMY";
}

// Pads to at least two digits: 7 gives "07", while 123 stays "123". Twelve chars hold the longest
// 32-bit int, "-2147483648", with its terminator.
std::string TwoDigits(int n) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

/// A hidden cover over the row: the lock of a mission not yet reached.
GameObject& Lock(RectTransform& row) {
    // Zero insets stretch the cover over the whole row. It is not switched off here, so its
    // visibility is up to the holder of level.lock.
    RectTransform& lock = Inset(engine::UISystem::CreateElement("Lock", row), 0, 0, 0, 0);
    AddPanel(lock, {0.02f, 0.03f, 0.05f, 0.6f}, 22).raycastTarget = false;
    AddPicture(Centred("Padlock", lock, kRightMiddle, {-70, 0}, {64, 64}),
               engine::UISystem::Current().sprites().IconSprite(engine::Icon::Lock))
        .raycastTarget = false;
    return lock.gameObject();
}

// `m` is the 0-based place in Levels, so the row of mission 0 shows "01". The lock is added after
// the labels and rings so that it lies over them.
storyModeAlt::MM_LS::LevelButton AddMissionRow(RectTransform& list, int m,
                                               const storyModeAlt::Story_Lvldata& record) {
    RectTransform& row = Element("Campaign_" + std::to_string(m), list, kTopLeft, {0, 0}, {0, kRow});
    AddPanel(row, palette::kRaised, 22);
    storyModeAlt::MM_LS::LevelButton level;
    level.button = &row.gameObject().AddComponent<engine::Button>();
    level.button->colors.disabled = palette::kLockedTint;
    Label(Element("Number", row, kLeftMiddle, {30, 0}, {110, 90}), TwoDigits(m + 1),
          {.size = 56, .color = palette::kGold, .style = FontStyle::Bold});
    const int env = record.env;
    Label(Element("Objective", row, kTopLeft, {160, -18}, {900, 56}), ObjectiveName(record.type),
          {.size = 38, .style = FontStyle::Bold});
    // An environment outside the table, such as -1, leaves the place line empty instead of reading
    // past kEpisodePlaces.
    Label(Element("Place", row, kTopLeft, {160, -78}, {700, 44}),
          env >= 0 && env < static_cast<int>(kEpisodePlaces.size()) ? kEpisodePlaces[env] : "",
          {.size = 28, .color = palette::kTextDim});
    RectTransform& soon = Element("ComingSoon", row, kRightMiddle, {-150, 0}, {300, 60});
    Label(
        soon, "COMING SOON",
        {.size = 28, .color = palette::kAccent, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight});
    level.comingSoon = &soon.gameObject();
    RectTransform& shine = AddRing(row, "Shine", palette::kGold, 6, 5);
    shine.gameObject().AddComponent<PulseAnimation>().amount = 0.012f;
    level.shine = &shine.gameObject();
    RectTransform& selected = AddRing(row, "Selected", palette::kAccent, 4, 11);
    // The selection ring starts hidden; the shine and the notice are left as created, for MM_LS to
    // settle.
    selected.gameObject().SetActive(false);
    level.selection = &selected.gameObject();
    level.lock = &Lock(row);
    return level;
}

}  // namespace

GameObject& AddCampaignPanel(RectTransform& parent, const MenuBack& back) {
    RectTransform& panel = MenuPanel(parent, "CampaignPanel", "CAMPAIGN", back);
    auto& campaign = panel.gameObject().AddComponent<storyModeAlt::MM_LS>();
    campaign.Levels = Campaign();
    // The range test comes before the lookup, so an environment of -1 or one past the last scene
    // name counts as not playable without being used as an index.
    campaign.environmentPlayable = [](int env) {
        const std::vector<std::string>& scenes = EpisodeSceneNames();
        return env >= 0 && env < static_cast<int>(scenes.size()) &&
               MainMenuHandler::HasScene(scenes[static_cast<std::size_t>(env)]);
    };
    // The insets are left, top, right, bottom. The 760 on the right leaves room for the briefing
    // card: 640 wide plus its 60 margin makes 700, so 60 units stay between the two.
    RectTransform& card = Inset(engine::UISystem::CreateElement("Missions", panel), 60, 140, 760, 180);
    AddPanel(card, palette::kPanel);
    RectTransform& view = Inset(engine::UISystem::CreateElement("List", card), 20, 20, 20, 20);
    RectTransform& list = AddScrollList(view, kRowGap);
    // AddScrollList has to return the element that carries the LayoutGroup, since the padding is
    // written straight through the pointer.
    list.gameObject().GetComponent<engine::LayoutGroup>()->padding = glm::vec4(14);  // the rings show whole
    // Rows are pushed in the order of Levels, so LevelContainer[m] belongs to Levels[m]; keep the
    // two in step when adding or skipping rows.
    for (int m = 0; m < static_cast<int>(campaign.Levels.size()); ++m)
        campaign.LevelContainer.push_back(
            AddMissionRow(list, m, campaign.Levels[static_cast<std::size_t>(m)]));
    RectTransform& about = Element("About", panel, kTopRight, {-60, -140}, {640, 500});
    AddPanel(about, palette::kPanel);
    Label(Element("Heading", about, kTopLeft, {30, -20}, {580, 56}), "BRIEFING",
          {.size = 34, .color = palette::kTextDim, .style = FontStyle::Bold});
    engine::Text& description =
        Label(Inset(engine::UISystem::CreateElement("Text", about), 30, 90, 30, 30), "", {.size = 32});
    description.alignment = TextAnchor::UpperLeft;
    campaign.LevelDescription = &description;
    return panel.gameObject();
}

}  // namespace content
