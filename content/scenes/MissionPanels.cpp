#include "content/scenes/MissionPanels.h"

#include <functional>

#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/mission/GP_UIManagerScript.h"

namespace content {
namespace {

using engine::FontStyle;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using namespace widgets;

constexpr glm::vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr const char* kPrivacyPolicyURL = "https://vaskstrike.example/privacy";
constexpr const char* kRateUsURL = "https://vaskstrike.example/store";
constexpr const char* kMoreGamesURL = "https://vaskstrike.example/games";

engine::Text& PlacedLabel(RectTransform& parent, std::string text, const TextStyle& style, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size) {
    engine::Text& label = Label(parent, std::move(text), style);
    label.rectTransform().Place(anchor, position, size);
    return label;
}

engine::Button& PanelButton(RectTransform& parent, const char* caption, glm::vec2 anchor, glm::vec2 position,
                            glm::vec2 size, glm::vec4 color, std::function<void()> onClick) {
    engine::Button& button = AddButton(Element(caption, parent, anchor, position, size), caption, color);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

/// A dimmed full-screen panel with a centred card and its title; hidden until opened.
RectTransform& Panel(RectTransform& root, const char* name, const char* title, glm::vec4 titleColor) {
    RectTransform& dim = engine::UISystem::CreateElement(name, root);
    dim.Stretch();
    AddPicture(dim, {}, {0, 0, 0, 0.55f});
    RectTransform& card = Element("Card", dim, kCentre, {0, 0}, {1100, 800});
    AddPanel(card, palette::kPanel);
    PlacedLabel(
        card, title,
        {.size = 60, .color = titleColor, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter}, kTop,
        {0, -30}, {1000, 90});
    dim.gameObject().SetActive(false);
    return card;
}

/// An on/off row: the "ON" and "OFF" faces swap, a press calls `onClick`.
void SwitchRow(RectTransform& card, const char* name, float y, GP_UIManagerScript::OnOffPair& faces,
               std::function<void()> onClick) {
    PlacedLabel(card, name, {.size = 36}, kTopLeft, {80, y}, {400, 90});
    const char* captions[] = {"ON", "OFF"};
    const glm::vec4 colors[] = {palette::kAccent, palette::kRaised};
    for (int i = 0; i < 2; ++i) {
        engine::Button& face =
            PanelButton(card, captions[i], kTopLeft, {480, y}, {200, 90}, colors[i], onClick);
        faces[static_cast<std::size_t>(i)] = &face.gameObject();
    }
}

void QualityRow(RectTransform& card, GP_UIManagerScript& ui, float y) {
    PlacedLabel(card, "Quality", {.size = 36}, kTopLeft, {80, y}, {400, 90});
    ui.btnQualityHandler[1] = &PanelButton(card, "-", kTopLeft, {480, y}, {100, 90}, palette::kRaised,
                                           [&ui] { ui.ChangeGameQuality(1); });
    ui.qualityNameTM =
        &PlacedLabel(card, "HIGH", {.size = 34, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
                     kTopLeft, {590, y}, {220, 90});
    ui.btnQualityHandler[0] = &PanelButton(card, "+", kTopLeft, {820, y}, {100, 90}, palette::kRaised,
                                           [&ui] { ui.ChangeGameQuality(0); });
}

void SensitivityRow(RectTransform& card, GP_UIManagerScript& ui, float y) {
    PlacedLabel(card, "Sensitivity", {.size = 36}, kTopLeft, {80, y}, {400, 90});
    PanelButton(card, "<", kTopLeft, {480, y}, {90, 90}, palette::kRaised,
                [&ui] { ui.DecreaseSensitivity(); });
    engine::Slider& slider = AddSlider(Element("Slider", card, kTopLeft, {580, y}, {250, 90}), 1, 12, 6);
    slider.onValueChanged.AddListener([&ui, &slider](float) { ui.ToSetSensitivity(slider); });
    ui.controllerSensitivitySlider = &slider;
    PanelButton(card, ">", kTopLeft, {840, y}, {90, 90}, palette::kRaised,
                [&ui] { ui.IncreaseSensitivity(); });
}

void LinkRow(RectTransform& card, GP_UIManagerScript& ui) {
    ui.privacyPolicyURL = kPrivacyPolicyURL;
    ui.rateUsURL = kRateUsURL;
    ui.moreGamesURL = kMoreGamesURL;
    PanelButton(card, "Privacy", kBottom, {-330, 40}, {200, 80}, palette::kRaised,
                [&ui] { ui.OnPrivacyPolicyClick(); });
    PanelButton(card, "Rate us", kBottom, {-110, 40}, {200, 80}, palette::kRaised,
                [&ui] { ui.OnRateUsClick(); });
    PanelButton(card, "More games", kBottom, {110, 40}, {200, 80}, palette::kRaised,
                [&ui] { ui.OnMoreGamesClick(); });
    PanelButton(card, "RESUME", kBottom, {330, 40}, {200, 80}, palette::kAccent,
                [&ui] { ui.BtnOnResumeClick(); });
}

GameObject& PausePanel(RectTransform& root, GP_UIManagerScript& ui) {
    RectTransform& card = Panel(root, "PausePanel", "PAUSED", palette::kText);
    SwitchRow(card, "Music", -140, ui.btnMusics, [&ui] { ui.OnMusic(true); });
    SwitchRow(card, "Sound", -240, ui.btnSounds, [&ui] { ui.OnSoundClick(true); });
    SwitchRow(card, "Auto fire", -340, ui.btnAutoFire, [&ui] { ui.OnAutoFireClick(); });
    QualityRow(card, ui, -440);
    SensitivityRow(card, ui, -540);
    LinkRow(card, ui);
    return card.transform().parent()->gameObject();
}

}  // namespace

void BuildMissionPanels(GP_UIManagerScript& ui) {
    RectTransform& root = engine::UISystem::CreateCanvas("Panels", 5);
    root.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    GameObject& pause = PausePanel(root, ui);
    GameObject& complete = Panel(root, "MissionCompletePanel", "MISSION COMPLETE", palette::kGold)
                               .transform()
                               .parent()
                               ->gameObject();
    GameObject& failed =
        Panel(root, "MissionFailedPanel", "MISSION FAILED", palette::kRed).transform().parent()->gameObject();
    ui.Screens = {&pause, &complete, &failed};
}

}  // namespace content
