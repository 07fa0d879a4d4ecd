#include "content/scenes/ProfilePanel.h"

#include "content/scenes/MenuArt.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/UISystem.h"
#include "game/menu/PlayerProfileCustomizationScreen.h"

namespace content {
namespace {

using namespace widgets;
using Screen = PlayerProfileCustomizationScreen;

constexpr glm::vec2 kFlagCell{196, 150};
constexpr int kFlagColumns = 5;

TextStyle Caption(float size = 30, glm::vec4 color = palette::kTextDim) {
    return {.size = size, .color = color, .style = FontStyle::Bold};
}

GameObject& Hint(RectTransform& card, const char* text, glm::vec2 anchor, glm::vec2 at) {
    engine::Text& hint =
        Label(Element("Hint", card, anchor, at, {420, 44}), text, Caption(26, palette::kGold));
    hint.gameObject().SetActive(false);
    return hint.gameObject();
}

void AvatarPicker(RectTransform& card, Screen& screen) {
    RectTransform& frame = Element("Avatar", card, kTopLeft, {250, -150}, {260, 260});
    AddPanel(frame, palette::kRaised, 130);
    screen.pPlayerIcon =
        &AddPicture(Inset(engine::UISystem::CreateElement("Face", frame), 10, 10, 10, 10), {});
    screen.playerIcon = AvatarSprites();
    const auto arrow = [&](const char* caption, float x, int type) {
        engine::Button& b =
            AddButton(Element(caption, card, kTopLeft, {x, -230}, {110, 110}), caption, palette::kRaised);
        b.onClick.AddListener([&screen, type] { screen.SetPlayerAvatar(type); });
        return &b;
    };
    screen.profileBtnHandlers = {arrow("<", 110, 0), arrow(">", 540, 1)};
}

void NameField(RectTransform& card, Screen& screen) {
    Label(Element("NameCaption", card, kTopLeft, {60, -440}, {400, 44}), "NAME", Caption());
    engine::InputField& field = AddInputField(Element("Name", card, kTopLeft, {60, -490}, {650, 110}),
                                              "Your name", Screen::kMaxNameCharacters);
    field.onValueChanged.AddListener([&screen](const std::string&) { screen.UpdateTextLength(); });
    screen.playerNameIF = &field;
    screen.handsT[1] = &Hint(card, "Type the name others see", kTopLeft, {300, -440});
}

void PrivacyTick(RectTransform& card, Screen& screen) {
    RectTransform& box = Element("PrivacyTick", card, kTopLeft, {60, -640}, {96, 96});
    engine::Button& tick = AddButton(box, "", palette::kRaised);
    tick.onClick.AddListener([&screen] { screen.BtnOnPrivacyPolicyAccept(); });
    RectTransform& mark = Inset(engine::UISystem::CreateElement("Tick", box), 0, 0, 0, 0);
    Label(mark, "\u2714", {.size = 56, .color = palette::kAccent, .align = TextAnchor::MiddleCenter});
    screen.tick = &mark.gameObject();
    Label(Element("PrivacyText", card, kTopLeft, {180, -640}, {540, 96}), "I accept the privacy policy",
          {.size = 30});
    screen.handsT[2] = &Hint(card, "Tick to go on", kTopLeft, {180, -740});
}

void FlagGrid(RectTransform& card, Screen& screen) {
    Label(Element("CountryCaption", card, kTopRight, {-60 - kFlagColumns * kFlagCell.x + 0, -130}, {400, 44}),
          "COUNTRY", Caption());
    screen.handsT[0] = &Hint(card, "Pick your flag", kTopRight, {-60 - 500, -130});
    screen.flagsSprites = FlagSprites();
    for (int i = 0; i < static_cast<int>(kCountries.size()); ++i) {
        const glm::vec2 at{-60 - (kFlagColumns - 1 - i % kFlagColumns) * kFlagCell.x,
                           -190 - (i / kFlagColumns) * kFlagCell.y};
        RectTransform& cell =
            Element(kCountries[static_cast<std::size_t>(i)], card, kTopRight, at, kFlagCell - glm::vec2(12));
        AddButton(cell, "", palette::kRaised).onClick.AddListener([&screen, i] {
            screen.BtnOnSelectCountry(i);
        });
        engine::Image& flag = AddPicture(Element("Flag", cell, kTop, {0, -10}, {138, 92}), {});
        flag.raycastTarget = false;
        engine::Text& name =
            Label(Element("Country", cell, kBottom, {0, 2}, {180, 34}), "",
                  {.size = 20, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter});
        RectTransform& mark = AddRing(cell, "Selected", palette::kAccent, 5, 4);
        mark.gameObject().SetActive(false);
        screen.flagHolder.push_back({&mark.gameObject(), &flag, &name});
        screen.countryNames.emplace_back(kCountries[static_cast<std::size_t>(i)]);
    }
}

void DoneRow(RectTransform& card, Screen& screen) {
    engine::Text& warning =
        Label(Element("Warning", card, kBottomLeft, {60, 170}, {700, 50}), "", Caption(30, palette::kRed));
    warning.gameObject().SetActive(false);
    screen.warningTM = &warning;
    AddButton(Element("DONE", card, kBottomLeft, {60, 40}, {360, 120}), "DONE", palette::kAccent)
        .onClick.AddListener([&screen] { screen.BtnOnDoneClick(); });
}

}  // namespace

engine::GameObject& BuildProfilePanel(RectTransform& parent, ProfileContext context) {
    RectTransform& dim = engine::UISystem::CreateElement("ProfilePanel", parent);
    dim.Stretch();
    AddPicture(dim, {}, {0, 0, 0, 0.6f});
    RectTransform& card = Inset(engine::UISystem::CreateElement("Card", dim), 50, 36, 50, 36);
    AddPanel(card, palette::kPanel);
    Label(Element("Title", card, kTop, {0, -24}, {900, 90}), "PROFILE",
          {.size = 60, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    auto& screen = dim.gameObject().AddComponent<Screen>();
    screen.PlayerNameTag = context.menuNameLabel;
    screen.mSelectedFlag = context.menuFlag;
    for (GameObject* object : context.hideWhileOpen) screen.mmData.emplace_back(object);
    AvatarPicker(card, screen);
    NameField(card, screen);
    PrivacyTick(card, screen);
    FlagGrid(card, screen);
    DoneRow(card, screen);
    screen.pSelectedFlag = &AddPicture(Element("ChosenFlag", card, kTopLeft, {560, -110}, {108, 72}), {});
    GameObject* panel = &dim.gameObject();
    auto close = [panel, onClosed = std::move(context.onClosed)] {
        panel->SetActive(false);
        if (onClosed) onClosed();
    };
    screen.close = close;
    AddButton(Element("BACK", card, kTopLeft, {30, -24}, {240, 96}), "BACK", palette::kRaised)
        .onClick.AddListener(close);
    dim.gameObject().AddComponent<engine::BackAction>().onBack = close;
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

}  // namespace content
