/*
 * Builds the kill feed as a fixed set of hidden rows and hands their parts to one KillGuiHandler.
 * Rows are made once and used again: the handler fills in names and gun picture and shows a row,
 * and the row's AutoDisabler hides it after kRowSeconds. Names, picture and holder of a row share
 * one index across the handler's arrays, so they must be filled together.
 */
#include "content/scenes/KillFeed.h"

#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/mission/AutoDisabler.h"
#include "game/mission/KillGuiHandler.h"

namespace content {
namespace {

using namespace widgets;

constexpr glm::vec2 kRowSize{620, 64};
constexpr float kFirstRowTop = -150, kRowStep = 72;  ///< under the health bar, clear of the weapon buttons
constexpr float kRowSeconds = 4;

// Two names and the chip just fit the 620 units: 16 to 256, 262 to 358 and 364 to 604. The
// killer's name is aligned right and the victim's left, so both sit close to the gun.
engine::Text& Name(RectTransform& row, glm::vec4 color, glm::vec2 anchor, float x, TextAnchor align) {
    engine::Text& label =
        Label(row, "", {.size = 28, .color = color, .style = FontStyle::Bold, .align = align});
    label.rectTransform().Place(anchor, {x, 0}, {240, 56});
    return label;
}

void AddRow(RectTransform& feed, KillGuiHandler& handler, std::size_t i) {
    RectTransform& row = Element("KillRow" + std::to_string(i), feed, kTopRight,
                                 {0, -kRowStep * static_cast<float>(i)}, kRowSize);
    AddPanel(row, palette::kPanel, 16);
    handler.killBy[i] = &Name(row, palette::kTeal, {0, 0.5f}, 16, TextAnchor::MiddleRight);
    // A light chip under the gun, whose picture is drawn in gunmetal colours.
    RectTransform& chip = Element("GunChip", row, kCentre, {0, 0}, {96, 48});
    AddPanel(chip, {0.86f, 0.88f, 0.92f, 0.92f}, 12);
    engine::Image& gun = AddPicture(Element("Gun", chip, kCentre, {0, 0}, {80, 48}), {});
    gun.raycastTarget = false;
    handler.gunsVectorImage[i] = &gun;
    handler.killPerson[i] = &Name(row, palette::kRed, {1, 0.5f}, -16, TextAnchor::MiddleLeft);
    row.gameObject().AddComponent<AutoDisabler>().time = kRowSeconds;
    // Hidden last, once its parts are in place, so an empty row never shows.
    row.gameObject().SetActive(false);
    handler.killHolder[i] = &row.gameObject();
}

}  // namespace

KillGuiHandler& AddKillFeed(RectTransform& hud) {
    // Room for three rows of 72 units, 216 in all; a change of kRows needs this height changed
    // too.
    RectTransform& feed =
        Element("KillFeed", hud, kTopLeft, {32, kFirstRowTop}, {kRowSize.x, kRowStep * 3});
    auto& handler = feed.gameObject().AddComponent<KillGuiHandler>();
    engine::SpriteLibrary& sprites = engine::UISystem::Current().sprites();
    // The order fixes each picture's index in gunsVector, from pistol at 0 to knife at 4, so a new
    // gun belongs at the end.
    for (const engine::Icon icon : {engine::Icon::Pistol, engine::Icon::Rifle, engine::Icon::Shotgun,
                                    engine::Icon::Sniper, engine::Icon::Knife})
        handler.gunsVector.push_back(sprites.IconSprite(icon));
    for (std::size_t i = 0; i < KillGuiHandler::kRows; ++i) AddRow(feed, handler, i);
    return handler;
}

}  // namespace content
