/*
 * Builds the pause, mission complete and mission failed panels and the victory banner under one
 * canvas, then stores them in the GP_UIManagerScript whose handlers most of the buttons call.
 * Panels are created hidden. The two result panels share stat rows and a button row, and an
 * animation clip on real time fires named events that drive their count-ups. The victory banner
 * holds a pointer to the complete panel, so that panel is built first. The touch controls and the
 * list of HUD objects are read from the manager while building, so the HUD must have filled them
 * in beforehand.
 */
#include "content/scenes/MissionPanels.h"

#include <functional>

#include "content/GameLinks.h"
#include "content/scenes/MissionStorePanels.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/mission/DifficultySetting.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/mission/MissionFailedHandlerScript.h"
#include "game/mission/SoloMissionCompleteAnimatorEventHandler.h"
#include "game/mission/TouchControlsSwitch.h"
#include "game/mission/VictorySoloTagHandlerScript.h"
#include "game/persistence/PrefKeys.h"

namespace content {
namespace {

using namespace widgets;

engine::Button& PanelButton(RectTransform& parent, const char* caption, glm::vec2 anchor, glm::vec2 position,
                            glm::vec2 size, glm::vec4 color, std::function<void()> onClick) {
    // The caption also serves as the element's name in the hierarchy. The handler is kept by the
    // button, so whatever a caller captures by reference must live as long as the button does.
    engine::Button& button = AddButton(Element(caption, parent, anchor, position, size), caption, color);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

/// A dimmed full-screen panel with a centred card and its title; hidden until opened.
RectTransform& Panel(RectTransform& root, const char* name, const char* title, glm::vec4 titleColor,
                     glm::vec2 cardSize = {1100, 800}) {
    // The dim layer is the object that gets shown and hidden, but the card is what is returned,
    // because callers place their content on it. They reach the layer again through the card's
    // parent.
    RectTransform& dim = engine::UISystem::CreateElement(name, root);
    dim.Stretch();
    AddPicture(dim, {}, {0, 0, 0, 0.55f});
    // The name matters: the opening clip in AnimateResult scales the child called "Card", and the
    // pause panel's SHOP button looks its card up by the same name.
    RectTransform& card = Element("Card", dim, kCentre, {0, 0}, cardSize);
    AddPanel(card, palette::kPanel);
    PlacedLabel(
        card, title,
        {.size = 60, .color = titleColor, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter}, kTop,
        {0, -30}, {1000, 90});
    // Hidden before the caller adds its components, so code that runs on enabling waits until the
    // panel is first opened.
    dim.gameObject().SetActive(false);
    return card;
}

// Every control of a panel is a touch target of at least 9 mm on a phone: 144 units of a canvas
// that matches the screen's height is 9 mm on a 2400×1080 phone of about 400 pixels per inch.
constexpr float kTouch = 144;
// A row is 144 high and the next starts 160 lower, which leaves a gap of 16.
constexpr float kRowStep = kTouch + 16;
// The height holds two rows and the link row: row 1 covers 300 to 444 from the top, and the links,
// 144 high and 40 above the foot, begin at 516.
constexpr glm::vec2 kPauseCard{1600, 700};
constexpr float kPauseTop = -140;  ///< the first row, under the title
// SETTINGS starts at 70 and is 660 wide, so it ends at 730, 50 short of the right column. The
// difficulty row starts at 780 and is 748 wide, so it ends at 1528 on the 1600 card.
constexpr float kLeftColumn = 70, kRightColumn = 780;

/// A settings row's caption, left of its controls.
void RowCaption(RectTransform& card, const char* name, glm::vec2 at) {
    PlacedLabel(card, name, {.size = 36}, kTopLeft, at, {300, kTouch});
}

/// A square step button of a settings row.
engine::Button& StepButton(RectTransform& card, const char* caption, glm::vec2 at,
                           std::function<void()> onClick) {
    return PanelButton(card, caption, kTopLeft, at, glm::vec2(kTouch), palette::kRaised, std::move(onClick));
}

// Minus button, name and plus button sit edge to edge: 260 + 144 = 404 for the name, and 404 + 200
// = 604 for the plus. A change to kTouch or to the name's width must move the offsets after it.
void DifficultyRow(RectTransform& card, GP_UIManagerScript& ui, glm::vec2 at) {
    RowCaption(card, "Difficulty", at);
    // The component goes on the UI manager's object, not on the hidden panel. Both step buttons
    // hold a reference to it, so it must not be removed while they exist.
    auto& setting = ui.gameObject().AddComponent<DifficultySetting>();
    StepButton(card, "-", at + glm::vec2(260, 0), [&setting] { setting.Step(-1); });
    setting.nameLabel = &PlacedLabel(
        card, "REGULAR", {.size = 34, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter}, kTopLeft,
        at + glm::vec2(404, 0), {200, kTouch});
    StepButton(card, "+", at + glm::vec2(604, 0), [&setting] { setting.Step(1); });
}

/// Play the mission again from its start, or leave it for the main menu.
void LeaveRow(RectTransform& card, GP_UIManagerScript& ui, glm::vec2 at) {
    // 300 wide plus a gap of 20 puts the second button at 320, and its 340 brings the pair to 660,
    // the width of SETTINGS above.
    PanelButton(card, "RESTART", kTopLeft, at, {300, kTouch}, palette::kRaised,
                [&ui] { ui.btnOnRestartClick(); });
    PanelButton(card, "QUIT TO MENU", kTopLeft, at + glm::vec2(320, 0), {340, kTouch}, palette::kRaised,
                [&ui] { ui.btnOnMMClick(); });
}

// The addresses are set on the manager before the buttons that use them are made. Links 300 wide
// at steps of 320 keep 20 units between them.
void LinkRow(RectTransform& card, GP_UIManagerScript& ui) {
    ui.privacyPolicyURL = kPrivacyPolicyURL;
    ui.rateUsURL = kRateUsURL;
    ui.moreGamesURL = kMoreGamesURL;
    // The helper holds the card by reference and is used only during this call; the click handlers
    // passed to it capture the manager instead.
    const auto link = [&card](const char* caption, float x, std::function<void()> onClick) {
        PanelButton(card, caption, kBottom, {x, 40}, {300, kTouch}, palette::kRaised, std::move(onClick));
    };
    link("Privacy", -540, [&ui] { ui.OnPrivacyPolicyClick(); });
    link("Rate us", -220, [&ui] { ui.OnRateUsClick(); });
    link("More games", 100, [&ui] { ui.OnMoreGamesClick(); });
    PanelButton(card, "RESUME", kBottom, {460, 40}, {360, kTouch}, palette::kAccent,
                [&ui] { ui.BtnOnResumeClick(); });
}

/// The pause card: settings, difficulty, restart or leave, the links and resume. The settings
/// themselves are the menu's settings panel, opened over the card.
GameObject& PausePanel(RectTransform& root, GP_UIManagerScript& ui) {
    RectTransform& card = Panel(root, "PausePanel", "PAUSED", palette::kText, kPauseCard);
    GameObject& pause = card.transform().parent()->gameObject();
    // Row 0 lies at -140 and row 1 at -140 - 160 = -300; y is negative because offsets run down
    // from the card's top-left corner.
    const auto row = [](float column, int n) { return glm::vec2(column, kPauseTop - kRowStep * float(n)); };
    auto& touch = ui.gameObject().AddComponent<TouchControlsSwitch>();  // applied as the mission wakes
    touch.controls = ui.touchControlsCanvas;
    // The settings panel is a sibling of the pause panel under the same root, not its child, so
    // the pause card stays active beneath it.
    GameObject& settings = BuildSettingsPanel(root, {.touchControls = ui.touchControlsCanvas.get()});
    PanelButton(card, "SETTINGS", kTopLeft, row(kLeftColumn, 0), {660, kTouch}, palette::kRaised,
                [&settings, &ui] {
                    ui.TriggerBtnSFX(0);
                    settings.SetActive(true);
                });
    DifficultyRow(card, ui, row(kRightColumn, 0));
    LeaveRow(card, ui, row(kLeftColumn, 1));
    LinkRow(card, ui);
    // The back action does the same as RESUME, so both ways out of the pause run through one
    // handler.
    pause.AddComponent<engine::BackAction>().onBack = [&ui] { ui.BtnOnResumeClick(); };
    return pause;
}

// ---- Result screens --------------------------------------------------------------------------

constexpr glm::vec2 kResultCard{1100, 900};
constexpr glm::vec2 kCompleteCard{1100, 1000};  ///< with room for the triple-coin offer
// Row n starts 140 + 100n below the card's top and is 84 high, leaving 16 between rows. On the
// complete card the balance takes row 3, the bonus row 4 and the coin offer row 5; that offer
// covers 640 to 784, just above the buttons, which start at 816.
constexpr float kStatRowTop = -140, kStatRowStep = 100;

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

/// A raised row with an icon, a caption on the left and a number on the right; returns the number.
engine::Text& StatRow(RectTransform& card, const char* caption, engine::Icon icon, int row, glm::vec4 color) {
    // The strip hangs from the card's top centre; the icon and caption are anchored to its left
    // edge and the number to its right, so a longer number grows leftwards.
    RectTransform& strip =
        Element(caption, card, kTop, {0, kStatRowTop - kStatRowStep * static_cast<float>(row)}, {900, 84});
    AddPanel(strip, palette::kRaised, 18);
    AddPicture(Element("Icon", strip, {0, 0.5f}, {24, 0}, {60, 60}), Sprites().IconSprite(icon));
    PlacedLabel(strip, caption, {.size = 34, .color = palette::kTextDim}, {0, 0.5f}, {110, 0}, {480, 84});
    return PlacedLabel(
        strip, "0", {.size = 44, .color = color, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight},
        {1, 0.5f}, {-32, 0}, {300, 84});
}

// Works on the base class, so the complete and failed screens get the same three rows in the same
// order and their count-ups find the labels through the same fields.
void StatRows(RectTransform& card, MissionResultScreen& screen) {
    screen.totalKillTM = &StatRow(card, "KILLS", engine::Icon::Crosshair, 0, palette::kText);
    screen.headshotTM = &StatRow(card, "HEADSHOTS", engine::Icon::Medal, 1, palette::kText);
    screen.achievedCoinsTM = &StatRow(card, "COINS EARNED", engine::Icon::Coin, 2, palette::kGold);
}

/// The row of buttons at the foot of a result card; the next-mission button only when won.
RectTransform& ResultButtons(RectTransform& card, GP_UIManagerScript& ui, engine::Button** next) {
    RectTransform& row = Element("Buttons", card, kBottom, {0, 40}, {1000, kTouch});
    // A non-null next selects four buttons, centred at -375, -125, 125 and 375; null selects
    // three, at -250, 0 and 250. Either way the row stays centred, with 20 units between buttons
    // 230 wide.
    const float left = next ? -375 : -250;
    PanelButton(row, "HOME", kCentre, {left, 0}, {230, kTouch}, palette::kRaised,
                [&ui] { ui.btnOnMMClick(); });
    PanelButton(row, "STORE", kCentre, {left + 250, 0}, {230, kTouch}, palette::kRaised,
                [&ui] { ui.btnOnWeaponStoreClick(); });
    PanelButton(row, "RETRY", kCentre, {left + 500, 0}, {230, kTouch}, palette::kRaised,
                [&ui] { ui.btnOnRestartClick(); });
    if (next)
        *next = &PanelButton(row, "NEXT", kCentre, {left + 750, 0}, {230, kTouch}, palette::kAccent,
                             [&ui] { ui.OnBtnNextLevelCkick(); });
    return row;
}

/// The card pops in over real time and the clip's events start the screen's count-ups.
void AnimateResult(GameObject& panel, std::vector<std::pair<float, const char*>> events) {
    auto clip = std::make_shared<engine::AnimationClip>("Open");
    // The card grows from 0.8 to slightly over full size and settles at 0.28 seconds. Events in
    // the callers' lists are timed later than that, so counting starts on a card at rest.
    clip->Scale("Card", {{0, glm::vec3(0.8f)}, {0.18f, glm::vec3(1.04f)}, {0.28f, glm::vec3(1)}});
    for (const auto& [time, event] : events) clip->Event(time, event);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Open", clip);
    auto& animator = panel.AddComponent<engine::Animator>(controller);
    // With the game's time stopped, an animator on scaled time would stay at its first key and the
    // events would not fire.
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    panel.AddComponent<SoloMissionCompleteAnimatorEventHandler>();
}

/// The two bonus kinds of the missions that give one: grenades, then health kits, by turns.
void Bonuses(MissionCompleteHandlerScript& screen) {
    screen.rewardedLevelCount = {2, 5, 9, 14, 19, 24, 29, 34, 39, 44};
    // Fills rewardType in step with rewardedLevelCount, one entry for each: 2 gets type 0, 5 gets
    // type 1, 9 gets type 0. Adding a count to the list above keeps the two lists equal in length,
    // but one inserted in the middle flips the type of those after it.
    for (std::size_t i = 0; i < screen.rewardedLevelCount.size(); ++i)
        screen.rewardType.push_back(static_cast<int>(i % 2));
    screen.icons = {Sprites().IconSprite(engine::Icon::Grenade), Sprites().IconSprite(engine::Icon::Medal)};
}

void BonusStrip(RectTransform& card, MissionCompleteHandlerScript& screen) {
    RectTransform& strip = Element("Bonus", card, kTop, {0, kStatRowTop - kStatRowStep * 4}, {900, 84});
    AddPanel(strip, {0.22f, 0.17f, 0.06f, 1}, 18);
    PlacedLabel(strip, "MISSION BONUS", {.size = 30, .color = palette::kGold, .style = FontStyle::Bold},
                {0, 0.5f}, {32, 0}, {360, 84});
    screen.iconImage = &AddPicture(Element("Icon", strip, {1, 0.5f}, {-360, 0}, {60, 60}),
                                   Sprites().IconSprite(engine::Icon::HealthKit));
    screen.rewardeditemText = &PlacedLabel(strip, "", {.size = 34, .align = TextAnchor::MiddleRight},
                                           {1, 0.5f}, {-32, 0}, {300, 84});
    screen.RewardedScreen = &strip.gameObject();
    // Row 4 starts hidden and is handed to the screen as RewardedScreen, since only some missions
    // give a bonus.
    strip.gameObject().SetActive(false);
}

/// The balance, a row under the mission's numbers: it counts on as the coins are paid.
void CoinBalance(RectTransform& card, MissionCompleteHandlerScript& screen) {
    screen.haveCoinTM = &StatRow(card, "BALANCE", engine::Icon::Coin, 3, palette::kGold);
    // Replaces the row's initial "0" with the balance saved at the time the panels are built, so
    // the label has a true figure before the SetHaveCoinTM event.
    screen.haveCoinTM->text = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins));
}

/// The offer of a rewarded video that triples the mission's coins, or no thanks.
void TripleCoinsOffer(RectTransform& card, MissionCompleteHandlerScript& screen, GP_UIManagerScript& ui) {
    RectTransform& strip =
        Element("TripleCoins", card, kTop, {0, kStatRowTop - kStatRowStep * 5}, {900, kTouch});
    AddPanel(strip, {0.20f, 0.15f, 0.05f, 1}, 18);
    AddPicture(Element("Icon", strip, {0, 0.5f}, {24, 0}, {60, 60}),
               Sprites().IconSprite(engine::Icon::Coin));
    PlacedLabel(strip, "x3 COINS", {.size = 32, .color = palette::kGold, .style = FontStyle::Bold}, {0, 0.5f},
                {100, 0}, {360, kTouch});
    PanelButton(strip, "TRIPLE COINS", {1, 0.5f}, {-230, 0}, {230, kTouch - 24}, palette::kAccent,
                [&ui] { ui.DoubleCashAd(); });
    // Declining only hides the strip; it calls neither the manager nor the result screen.
    engine::Button& noThanks =
        PanelButton(strip, "NO THANKS", {1, 0.5f}, {-12, 0}, {200, kTouch - 24}, palette::kRaised,
                    [&strip] { strip.gameObject().SetActive(false); });
    // This is the whole strip, not the TRIPLE COINS button alone, so hiding it takes the caption
    // and NO THANKS away too.
    screen.btnRewarded = &strip.gameObject();
    screen.btnNoThanks = &noThanks.gameObject();
}

GameObject& CompletePanel(RectTransform& root, GP_UIManagerScript& ui) {
    RectTransform& card =
        Panel(root, "MissionCompletePanel", "MISSION COMPLETE", palette::kGold, kCompleteCard);
    GameObject& panel = card.transform().parent()->gameObject();
    auto& screen = panel.AddComponent<MissionCompleteHandlerScript>();
    StatRows(card, screen);
    BonusStrip(card, screen);
    CoinBalance(card, screen);
    TripleCoinsOffer(card, screen, ui);
    Bonuses(screen);
    // ResultButtons writes this pointer because it is given a non-null address, so it can be
    // dereferenced two lines below.
    engine::Button* next = nullptr;
    screen.btnHolder = &ResultButtons(card, ui, &next).gameObject();
    screen.btnNextLevel = &next->gameObject();
    // A second button with the same handler as NEXT. It starts hidden, and the screen holds it in
    // a field of its own, apart from btnNextLevel.
    screen.btnNext =
        &PanelButton(card, "NEXT EPISODE", kBottom, {0, 200}, {480, kTouch}, palette::kAccent, [&ui] {
             ui.OnBtnNextLevelCkick();
         }).gameObject();
    screen.btnNext->SetActive(false);
    // Kills, headshots and coins start 0.35 seconds apart, and the reward and balance follow at
    // 1.7. The gift panel's delay in MissionStorePanels.cpp is measured against these times, so
    // change them together.
    AnimateResult(panel, {{0.35f, "AddKillCounter"},
                          {0.7f, "AddHeadshotCounter"},
                          {1.05f, "AddRewardCounter"},
                          {1.7f, "GiveReward"},
                          {1.7f, "SetHaveCoinTM"}});
    return panel;
}

GameObject& FailedPanel(RectTransform& root, GP_UIManagerScript& ui) {
    RectTransform& card = Panel(root, "MissionFailedPanel", "MISSION FAILED", palette::kRed, kResultCard);
    GameObject& panel = card.transform().parent()->gameObject();
    auto& screen = panel.AddComponent<MissionFailedHandlerScript>();
    StatRows(card, screen);
    PlacedLabel(card, "You fell. Your kills still pay.",
                {.size = 32, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter}, kTop, {0, -460},
                {900, 70});
    // Null leaves out the NEXT button, as a lost mission does not lead on to the following one.
    ResultButtons(card, ui, nullptr);
    AnimateResult(panel, {{0.4f, "AddRewardCounter"}});
    return panel;
}

/// The banner over the frozen game after the last kill; it shrinks away into the complete screen.
void VictoryTag(RectTransform& root, GP_UIManagerScript& ui, GameObject& complete) {
    RectTransform& tag = Element("VictoryTag", root, kCentre, {0, 0}, {1920, 220});
    // The anchors span the full width at half height, making the tag a band across the screen
    // whatever its aspect ratio.
    tag.anchorMin = {0, 0.5f};
    tag.anchorMax = {1, 0.5f};
    AddPicture(tag, {}, {0.03f, 0.04f, 0.07f, 0.82f});
    Label(tag, "MISSION ACCOMPLISHED",
          {.size = 96,
           .color = palette::kGold,
           .style = FontStyle::Bold,
           .align = TextAnchor::MiddleCenter,
           .effect = engine::TextEffect::Outline});
    auto& handler = tag.gameObject().AddComponent<VictorySoloTagHandlerScript>();
    handler.missionCompleteScreen = &complete;
    // The list is copied here and empty entries are skipped; HUD objects added to the manager
    // later would not reach the handler.
    for (const auto& hud : ui.HideScreenThingsForPanels)
        if (hud) handler.canvases.push_back(hud->GetComponent<engine::CanvasGroup>());
    auto clip = std::make_shared<engine::AnimationClip>("Show");
    // The empty path scales the tag itself. It drops from 2.2 times its height to normal in 0.25
    // seconds, holds until 1.9 and is flat at 2.1, the moment the event fires, so the complete
    // screen does not open over a visible banner.
    clip->Scale("", {{0, {1, 2.2f, 1}}, {0.25f, glm::vec3(1)}, {1.9f, glm::vec3(1)}, {2.1f, {1, 0, 1}}})
        .Event(2.1f, "TriggerMCScreen");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Show", clip);
    tag.gameObject().AddComponent<engine::Animator>(controller).updateMode =
        engine::AnimatorUpdateMode::UnscaledTime;
    tag.gameObject().SetActive(false);
    ui.soloVictoryTag = &tag.gameObject();
}

}  // namespace

void BuildMissionPanels(GP_UIManagerScript& ui) {
    RectTransform& root = engine::UISystem::CreateCanvas("Panels", 5);
    // Matching the height is what kTouch's size in millimetres is worked out from; matching the
    // width would change the size of the touch targets.
    root.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    GameObject& pause = PausePanel(root, ui);
    GameObject& complete = CompletePanel(root, ui);
    GameObject& failed = FailedPanel(root, ui);
    VictoryTag(root, ui, complete);
    // The order is pause, complete, failed. Keep it, since the manager receives a plain list with
    // nothing else to tell the panels apart.
    ui.Screens = {&pause, &complete, &failed};
    // Comes last because it adds to finished panels: a SHOP button on the pause card, and the
    // trial offer and win counter on the complete panel.
    AddMissionStorePanels(root, ui, pause, complete);
}

}  // namespace content
