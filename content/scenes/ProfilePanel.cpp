/*
 * Builds the profile panel's widgets and wires them to a PlayerProfileCustomizationScreen that
 * sits on the panel's root. The helper functions each add one part of the card, store pointers to
 * its widgets in the screen's fields and send clicks to the screen's methods; the choices
 * themselves are handled there. Listeners hold the screen by reference, which works because it
 * lives on an ancestor of their buttons. DONE's closing goes through the BackAction that the panel
 * frame put on the same root.
 */
#include "content/scenes/ProfilePanel.h"

#include "content/scenes/MenuArt.h"
#include "content/scenes/PanelFrame.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/UISystem.h"
#include "game/menu/PlayerProfileCustomizationScreen.h"

namespace content {
namespace {

using namespace widgets;
using Screen = PlayerProfileCustomizationScreen;

// The spacing from one cell to the next; the button itself is 12 smaller both ways, 184 by 138,
// which leaves the gap.
constexpr glm::vec2 kFlagCell{196, 150};
constexpr int kFlagColumns = 5;

TextStyle Caption(float size = 30, glm::vec4 color = palette::kTextDim) {
    return {.size = size, .color = color, .style = FontStyle::Bold};
}

// A gold prompt beside a field, built hidden. The callers store it in the screen's `handsT` by
// fixed index: 0 for the flag, 1 for the name, 2 for the privacy tick.
GameObject& Hint(RectTransform& card, const char* text, glm::vec2 anchor, glm::vec2 at) {
    engine::Text& hint =
        Label(Element("Hint", card, anchor, at, {420, 44}), text, Caption(26, palette::kGold));
    hint.gameObject().SetActive(false);
    return hint.gameObject();
}

void AvatarPicker(RectTransform& card, Screen& screen) {
    RectTransform& frame = Element("Avatar", card, kTopLeft, {260, -130}, {230, 230});
    AddPanel(frame, palette::kRaised, 115);
    screen.pPlayerIcon =
        &AddPicture(Inset(engine::UISystem::CreateElement("Face", frame), 10, 10, 10, 10), {});
    screen.playerIcon = AvatarSprites();
    // Type 0 steps with "<" and type 1 with ">"; `profileBtnHandlers` keeps the buttons in that
    // same order. At -190 and 110 high, they centre on -245 like the 230-high avatar frame at
    // -130.
    const auto arrow = [&](const char* caption, float x, int type) {
        engine::Button& b =
            AddButton(Element(caption, card, kTopLeft, {x, -190}, {110, 110}), caption, palette::kRaised);
        b.onClick.AddListener([&screen, type] { screen.SetPlayerAvatar(type); });
        return &b;
    };
    screen.profileBtnHandlers = {arrow("<", 110, 0), arrow(">", 540, 1)};
}

void NameField(RectTransform& card, Screen& screen) {
    Label(Element("NameCaption", card, kTopLeft, {60, -385}, {400, 44}), "NAME", Caption());
    engine::InputField& field = AddInputField(Element("Name", card, kTopLeft, {60, -432}, {650, 104}),
                                              "Your name", Screen::kMaxNameCharacters);
    // The new text is not passed on: the listener only tells the screen that something changed.
    field.onValueChanged.AddListener([&screen](const std::string&) { screen.UpdateTextLength(); });
    screen.playerNameIF = &field;
    screen.handsT[1] = &Hint(card, "Type the name others see", kTopLeft, {200, -385});
}

void PrivacyTick(RectTransform& card, Screen& screen) {
    RectTransform& box = Element("PrivacyTick", card, kTopLeft, {60, -560}, {96, 96});
    engine::Button& tick = AddButton(box, "", palette::kRaised);
    tick.onClick.AddListener([&screen] { screen.BtnOnPrivacyPolicyAccept(); });
    RectTransform& mark = Inset(engine::UISystem::CreateElement("Tick", box), 0, 0, 0, 0);
    Label(mark, "\u2714", {.size = 56, .color = palette::kAccent, .align = TextAnchor::MiddleCenter});
    // The screen gets the check mark, not the button around it, so hiding `tick` leaves the box
    // there to press.
    screen.tick = &mark.gameObject();
    Label(Element("PrivacyText", card, kTopLeft, {180, -560}, {540, 96}), "I accept the privacy policy",
          {.size = 30});
    screen.handsT[2] = &Hint(card, "Tick to go on", kTopLeft, {180, -650});
}

void FlagGrid(RectTransform& card, Screen& screen) {
    // The grid's left edge, from the card's right: its columns and the gap inside the last cell.
    const float gridLeft = -60 - kFlagColumns * kFlagCell.x + 12;
    // The caption is placed by its right edge and is 400 wide, so adding 400 lines its left edge
    // up with the grid: gridLeft is -60 - 980 + 12 = -1028.
    Label(Element("CountryCaption", card, kTopRight, {gridLeft + 400, -130}, {400, 44}), "COUNTRY",
          Caption());
    screen.handsT[0] = &Hint(card, "Pick your flag", kTopRight, {-60, -130});
    screen.flagsSprites = FlagSprites();
    for (int i = 0; i < static_cast<int>(kCountries.size()); ++i) {
        // Cells are measured from the card's right edge but fill from left to right, so the column
        // is counted backwards. For i = 7 the column is 2 and the row 1, giving x = -60 - 2 * 196
        // = -452 and y = -190 - 150 = -340.
        const glm::vec2 at{-60 - (kFlagColumns - 1 - i % kFlagColumns) * kFlagCell.x,
                           -190 - (i / kFlagColumns) * kFlagCell.y};
        RectTransform& cell =
            Element(kCountries[static_cast<std::size_t>(i)], card, kTopRight, at, kFlagCell - glm::vec2(12));
        AddButton(cell, "", palette::kRaised).onClick.AddListener([&screen, i] {
            screen.BtnOnSelectCountry(i);
        });
        engine::Image& flag = AddPicture(Element("Flag", cell, kTop, {0, -10}, {138, 92}), {});
        // Lets a press on the picture reach the cell's button.
        flag.raycastTarget = false;
        engine::Text& name =
            Label(Element("Country", cell, kBottom, {0, 2}, {180, 34}), "",
                  {.size = 20, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter});
        RectTransform& mark = AddRing(cell, "Selected", palette::kAccent, 5, 4);
        mark.gameObject().SetActive(false);
        // `flagHolder` and `countryNames` grow together, so index i means the same country in both
        // and in the call to BtnOnSelectCountry.
        screen.flagHolder.push_back({&mark.gameObject(), &flag, &name});
        screen.countryNames.emplace_back(kCountries[static_cast<std::size_t>(i)]);
    }
}

void DoneRow(RectTransform& card, Screen& screen) {
    engine::Text& warning =
        Label(Element("Warning", card, kBottomLeft, {60, 154}, {700, 44}), "", Caption(30, palette::kRed));
    // Starts hidden and empty; the screen gets the label to fill in and show.
    warning.gameObject().SetActive(false);
    screen.warningTM = &warning;
    AddButton(Element("DONE", card, kBottomLeft, {60, 36}, {340, 110}), "DONE", palette::kAccent)
        .onClick.AddListener([&screen] { screen.BtnOnDoneClick(); });
}

}  // namespace

engine::GameObject& BuildProfilePanel(RectTransform& parent, ProfileContext context) {
    const PanelFrame frame = BuildPanelFrame(parent, "ProfilePanel", "PROFILE", std::move(context.onClosed));
    RectTransform& card = frame.card;
    GameObject* panel = &frame.root.gameObject();
    // BuildPanelFrame has already hidden the root, so the screen's fields are filled in before the
    // panel is first opened.
    auto& screen = panel->AddComponent<Screen>();
    screen.PlayerNameTag = context.menuNameLabel;
    screen.mSelectedFlag = context.menuFlag;
    for (GameObject* object : context.hideWhileOpen) screen.mmData.emplace_back(object);
    AvatarPicker(card, screen);
    NameField(card, screen);
    PrivacyTick(card, screen);
    FlagGrid(card, screen);
    DoneRow(card, screen);
    // Sits just above the right end of the name field: 614 + 96 and 60 + 650 both come to 710.
    screen.pSelectedFlag = &AddPicture(Element("ChosenFlag", card, kTopLeft, {614, -372}, {96, 56}), {});
    // DONE closes the panel as BACK does.
    screen.close = [panel] { panel->GetComponent<engine::BackAction>()->onBack(); };
    return *panel;
}

}  // namespace content
