/*
 * Builds the squad panel as two halves that meet in one TeamHandlerScript: a 3D stage with a
 * figure for each companion, and a card of buttons, labels and bars. The handler sits on the
 * panel's root; the functions here fill its fields with pointers to what they create and send
 * button clicks back to it. Companion data goes into parallel lists, so one index names the same
 * companion throughout. The figures therefore have to be built before the list of buttons that is
 * laid out from them.
 */
#include "content/scenes/SquadPanel.h"

#include <glm/trigonometric.hpp>

#include "content/CompanionFigures.h"
#include "content/scenes/PanelFrame.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ModelBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/TeamHandlerScript.h"
#include "game/menu/TeamScreenFemaleHandler.h"

namespace content {
namespace {

using namespace widgets;

constexpr glm::vec3 kStage{200, 0, 0};  ///< far from anything else the menu shows
constexpr float kCameraDistance = 4.3f, kCameraHeight = 1.25f;
constexpr float kFrameOffset = 1.15f;  ///< metres the view looks past her, so she stands left of the cards

TextStyle Bold(float size, glm::vec4 color = palette::kText, TextAnchor align = TextAnchor::MiddleLeft) {
    return {.size = size, .color = color, .style = FontStyle::Bold, .align = align};
}

/// Her front as she stands at the showcase angle, and the stage's right as the camera sees it.
glm::vec3 Facing() {
    // Yaw 0 faces +z; yaw 90 faces +x, for which Stage() works out a right of {0, 0, -1}. The wall
    // in Stage() adds the same 25 degrees, so change both together or the wall no longer stands
    // square to the view.
    const float yaw = glm::radians(TeamScreenFemaleHandler::kShowcaseYaw + 25);
    return {std::sin(yaw), 0, std::cos(yaw)};
}

/// Floor, wall, light and camera; the figures go under the returned stage, inactive.
GameObject& Stage(TeamHandlerScript& team) {
    GameObject& stage = GameObject::Create("SquadStage");
    stage.transform().SetPosition(kStage);
    const glm::vec3 front = Facing();
    const glm::vec3 right{front.z, 0, -front.x};  // the camera's right, looking back along -front
    // Positions are relative to the stage's centre: the wall's middle lies 3.5 behind it, while
    // the camera further down goes 4.3 in front.
    engine::ModelBuilder(stage)
        .Part(engine::PrimitiveType::Cylinder, {0, -0.05f, 0}, {16, 0.1f, 16},
              engine::Material{{0.16f, 0.17f, 0.2f, 1}})
        .Part(engine::PrimitiveType::Box, -front * 3.5f + glm::vec3(0, 3.5f, 0), {30, 8, 0.3f},
              engine::Material{{0.10f, 0.13f, 0.19f, 1}}, {0, TeamScreenFemaleHandler::kShowcaseYaw + 25, 0});
    GameObject& sun = GameObject::Create("Key", &stage.transform());
    sun.AddComponent<engine::Light>(engine::LightType::Directional, glm::vec3(1, 0.95f, 0.88f), 1.2f);
    sun.transform().SetLocalEulerAngles({40, TeamScreenFemaleHandler::kShowcaseYaw + 160, 0});
    GameObject& eye = GameObject::Create("SquadCamera", &stage.transform());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.depth = 5;
    camera.fieldOfView = 38;
    camera.backgroundColor = {0.06f, 0.08f, 0.12f, 1};
    const glm::vec3 look = glm::vec3(0, 1.0f, 0) - right * kFrameOffset;
    // The position is local to the stage, while the LookAt target has kStage added to put it in
    // world space. Both carry the same sideways offset, which shifts the view without turning it:
    // the line of sight still runs along -front, dropping only from 1.25 to 1.0.
    eye.transform().SetLocalPosition(front * kCameraDistance + glm::vec3(0, kCameraHeight, 0) -
                                     right * kFrameOffset);
    eye.transform().LookAt(kStage + look);
    team.walkFrom = -right * 3.2f;
    team.walkTo = right * 3.2f;
    // The light and camera hang under the stage, so this switches them off with it.
    stage.SetActive(false);
    return stage;
}

// Appends one entry per companion to each list, in the order of Companions(). A new list needs its
// push here as well, or its indices stop matching the others. Each figure is switched off on its
// own, so activating the stage alone shows none of them.
void Figures(TeamHandlerScript& team, GameObject& stage) {
    for (const CompanionInfo& c : Companions()) {
        GameObject& figure = BuildCompanionFigure(stage.transform(), c);
        figure.SetActive(false);
        team.females.emplace_back(&figure);
        team.femaleNames.push_back(c.name);
        team.sideNames.push_back(c.side);
        team.amountToBuy.push_back(c.price);
        team.femaleCompanionTag.push_back(c.unlockKey);
        team.health.push_back(c.health);
        team.damage.push_back(c.damage);
        team.fireRate.push_back(c.fireRate);
        team.accuracy.push_back(c.accuracy);
    }
}

void CompanionList(RectTransform& card, TeamHandlerScript& team) {
    // Counts the figures already built, so Figures() must have run; before it the list would come
    // out empty.
    const int count = static_cast<int>(team.females.size());
    for (int i = 0; i < count; ++i) {
        // Three to a row, using integer division for the row: i = 4 is column 1, row 1, at {316,
        // -234}. Two rows end at -334, just above the name line at -350, so a seventh companion
        // would need the layout moved.
        RectTransform& rt = Element("Companion_" + std::to_string(i), card, kTopLeft,
                                    {40 + (i % 3) * 276.0f, -124 - (i / 3) * 110.0f}, {262, 100});
        // The index is captured by value because the loop variable is gone by the time of a click;
        // the handler is captured by reference and has to outlive the button.
        AddButton(rt, "", palette::kRaised).onClick.AddListener([&team, i] { team.OnTeamMemberClick(i); });
        Label(Element("Name", rt, kTopLeft, {20, -10}, {230, 50}),
              team.femaleNames[static_cast<std::size_t>(i)], Bold(32));
        engine::Text& status =
            Label(Element("Status", rt, kBottomLeft, {20, 8}, {200, 40}), "", Bold(22, palette::kHealth));
        RectTransform& lock = Element("Locked", rt, kBottomRight, {-14, 12}, {40, 40});
        AddPicture(lock, engine::UISystem::Current().sprites().IconSprite(engine::Icon::Lock),
                   palette::kTextDim)
            .raycastTarget = false;
        // The tick takes the same corner as the padlock, so only one of the two should be active
        // at a time.
        RectTransform& open = Element("Unlocked", rt, kBottomRight, {-14, 12}, {40, 40});
        Label(open, "\u2714", Bold(30, palette::kHealth, TextAnchor::MiddleCenter));
        RectTransform& ring = AddRing(rt, "Highlight", palette::kAccent, 5, 4);
        ring.gameObject().SetActive(false);
        // Filled by position: highlight, unlocked, locked, status. The first three are the same
        // pointer type, so swapping them would still compile and show the wrong marker.
        team.femaleButton.push_back({&ring.gameObject(), &open.gameObject(), &lock.gameObject(), &status});
    }
}

// Row s fills slot s of the handler's bars and percentages, so the caption order fixes the meaning
// of each index: 0 health, 1 damage, 2 fire rate, 3 accuracy. The slots are assigned, not
// appended, so they must already exist.
void StatBars(RectTransform& card, TeamHandlerScript& team) {
    constexpr const char* kStats[] = {"HEALTH", "DAMAGE", "FIRE RATE", "ACCURACY"};
    constexpr glm::vec4 kColours[] = {palette::kHealth, palette::kRed, palette::kAccent, palette::kTeal};
    for (int s = 0; s < 4; ++s) {
        // Rows are 62 apart, so the last starts at -646. The bar begins 20 below the row's top and
        // is 20 high, which centres it in the 60-high caption.
        const float y = -460 - s * 62.0f;
        Label(Element(kStats[s], card, kTopLeft, {40, y}, {240, 60}), kStats[s], Bold(26, palette::kTextDim));
        RectTransform& track = Element("Bar", card, kTopLeft, {280, y - 20}, {420, 20});
        AddPanel(track, palette::kTrack, 10).raycastTarget = false;
        engine::Image& fill =
            AddPanel(Inset(engine::UISystem::CreateElement("Fill", track), 0, 0, 0, 0), kColours[s], 10);
        fill.type = engine::Image::Type::Filled;
        fill.fillAmount = 0;
        fill.raycastTarget = false;
        team.bars[static_cast<std::size_t>(s)] = &fill;
        team.percentage[static_cast<std::size_t>(s)] =
            &Label(Element("Percent", card, kTopLeft, {720, y}, {130, 60}), "",
                   Bold(28, palette::kText, TextAnchor::MiddleRight));
    }
}

void Actions(RectTransform& card, TeamHandlerScript& team) {
    // BUY, SELECT and SELECTED share one rectangle, so only one should be shown at a time. BUY has
    // an empty button caption because its face is put together from a word, a coin and a price
    // that is filled in later.
    RectTransform& buyFace = Element("BUY", card, kBottomLeft, {40, 36}, {400, 120});
    engine::Button& buy = AddButton(buyFace, "", palette::kAccent);
    buy.onClick.AddListener([&team] { team.btnOnBuyClick(); });
    Label(Element("Caption", buyFace, {0, 0.5f}, {30, 0}, {120, 80}), "BUY", Bold(34));
    AddPicture(Element("Coin", buyFace, {0, 0.5f}, {170, 0}, {50, 50}),
               engine::UISystem::Current().sprites().IconSprite(engine::Icon::Coin))
        .raycastTarget = false;
    team.buyTMAmount = &Label(Element("Price", buyFace, {0, 0.5f}, {232, 0}, {150, 80}), "", Bold(34));
    engine::Button& select =
        AddButton(Element("SELECT", card, kBottomLeft, {40, 36}, {400, 120}), "SELECT", palette::kTeal);
    select.onClick.AddListener([&team] { team.btnOnSelectClick(); });
    engine::Button& chosen = AddButton(Element("SELECTED", card, kBottomLeft, {40, 36}, {400, 120}),
                                       "IN YOUR SQUAD", palette::kRaised);
    // This one only reports a state: it has no listener and cannot be pressed.
    chosen.SetInteractable(false);
    team.btn = {&buy.gameObject(), &select.gameObject(), &chosen.gameObject()};
    AddButton(Element("NEXT", card, kBottomRight, {-40, 36}, {300, 120}), "NEXT", palette::kRaised)
        .onClick.AddListener([&team] { team.btnOnNextClick(); });
}

}  // namespace

engine::GameObject& BuildSquadPanel(RectTransform& parent, SquadContext context) {
    // No dimming behind the card, since the stage is meant to be seen beside it.
    const PanelFrame frame = BuildPanelFrame(parent, "SquadPanel", "SQUAD", std::move(context.onClosed),
                                             {.dimBehind = false, .cardLeftShare = 0.5f});
    RectTransform& card = frame.card;
    auto& team = frame.root.gameObject().AddComponent<TeamHandlerScript>();
    // From here the order matters: the stage is the parent of the figures, and the figures' lists
    // are what CompanionList() reads.
    GameObject& stage = Stage(team);
    Figures(team, stage);
    for (GameObject* object : context.hideWhileOpen) team.hideWhileOpen.emplace_back(object);
    // The stage is a root object of its own, not a child of the panel, so showing the panel does
    // not show it; the handler needs this pointer to reach it.
    team.stage = &stage;
    team.onNext = std::move(context.onNext);
    // One group on the card covers the list, the bars and the action buttons together.
    team.controls = &card.gameObject().AddComponent<engine::CanvasGroup>();
    AddPicture(Element("Coin", card, kTopRight, {-250, -40}, {52, 52}),
               engine::UISystem::Current().sprites().IconSprite(engine::Icon::Coin));
    team.cashTM = &Label(Element("Coins", card, kTopRight, {-40, -30}, {200, 70}), "0",
                         Bold(36, palette::kGold, TextAnchor::MiddleRight));
    CompanionList(card, team);
    team.femaleNameTM =
        &Label(Element("Name", card, kTopLeft, {40, -350}, {600, 64}), "", Bold(48, palette::kAccent));
    team.femaleSideName =
        &Label(Element("Side", card, kTopLeft, {40, -404}, {600, 44}), "", Bold(30, palette::kTextDim));
    StatBars(card, team);
    Actions(card, team);
    return frame.root.gameObject();
}

}  // namespace content
