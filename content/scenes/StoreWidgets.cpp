/*
 * Builds the shared pieces of the weapon shops out of the general widgets and hands back pointers
 * or references to the parts that change. Nothing here keeps state or reads the player's progress:
 * prices, balances and bars start empty or at zero, and the caller fills them in and switches the
 * markers. Positions count from the anchor with y going down as negative, so offsets below a top
 * edge are minus values.
 */
#include "content/scenes/StoreWidgets.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"

namespace content::store {

using namespace widgets;

namespace {

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

engine::Text& TileLabel(RectTransform& parent, std::string text, const TextStyle& style, glm::vec2 position,
                        glm::vec2 size) {
    engine::Text& label = Label(parent, std::move(text), style);
    label.rectTransform().Place(kTopLeft, position, size);
    return label;
}

engine::Icon IconOf(const WeaponData& weapon) {
    // The conditional makes a temporary string, which the const reference keeps alive until the
    // function returns. A weapon without store data gives an empty kind and, like any kind not
    // listed, ends up with the rifle icon.
    const std::string& kind = weapon.store ? weapon.store->klass : "";
    if (kind == "pistol") return engine::Icon::Pistol;
    if (kind == "shotgun") return engine::Icon::Shotgun;
    if (kind == "sniper") return engine::Icon::Sniper;
    return engine::Icon::Rifle;
}

}  // namespace

engine::Image& Decoration(RectTransform& parent, const char* name, engine::Icon icon, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    engine::Image& picture =
        AddPicture(Element(name, parent, anchor, position, size), Sprites().IconSprite(icon), color);
    picture.raycastTarget = false;
    return picture;
}

// Empty for a weapon without store data.
std::string ClassCaption(const WeaponData& weapon) {
    std::string caption = weapon.store ? weapon.store->klass : "";
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return caption;
}

// Tiles run left to right, then down. With 3 columns, index 4 is column 1, row 1, at {224, -152}:
// one tile plus one gap each way. `columns` must not be zero, as it divides the index.
glm::vec2 TilePosition(int index, int columns) {
    const int column = index % columns, row = index / columns;
    return {static_cast<float>(column) * (kTileSize.x + kTileGap),
            -static_cast<float>(row) * (kTileSize.y + kTileGap)};
}

// The price row and the OWNED row lie over each other and are both active on return, so the caller
// has to hide one. The highlight starts hidden and the price blank.
WeaponTile AddWeaponTile(RectTransform& parent, const WeaponData& weapon, glm::vec2 position) {
    RectTransform& rt = Element("Weapon_" + std::to_string(weapon.id), parent, kTopLeft, position, kTileSize);
    WeaponTile tile;
    tile.button = &AddButton(rt, "", palette::kRaised);
    tile.highlight = &AddRing(rt, "Highlight", palette::kAccent, 4, 4).gameObject();
    tile.highlight->SetActive(false);
    Decoration(rt, "Kind", IconOf(weapon), kTopLeft, {12, -10}, {46, 46}, palette::kTextDim);
    TileLabel(rt, ClassCaption(weapon), {.size = 20, .color = palette::kTextDim}, {64, -14}, {140, 36});
    // A name of 13 characters keeps size 22; one of 14 drops to 19. The length is counted in
    // bytes.
    const float nameSize = weapon.name.size() > 13 ? 19.0f : 22.0f;  // the long names still fit the tile
    tile.name =
        &TileLabel(rt, weapon.name, {.size = nameSize, .style = FontStyle::Bold}, {14, -54}, {196, 40});
    tile.name->wrap = false;  // one line, clear of the price under it
    RectTransform& locked = Element("Locked", rt, kTopLeft, {0, -96}, {kTileSize.x, 40});
    // The coin and padlock get a parent of their own, stretched over the row, so they can be
    // hidden while the price beside them stays visible.
    RectTransform& marks = engine::UISystem::CreateElement("Marks", locked);
    marks.Stretch();
    Decoration(marks, "Coin", engine::Icon::Coin, kTopLeft, {14, -4}, {32, 32});
    Decoration(marks, "Lock", engine::Icon::Lock, kTopRight, {-12, -4}, {32, 32}, palette::kTextDim);
    tile.price = &TileLabel(locked, "", {.size = 26, .color = palette::kGold, .style = FontStyle::Bold},
                            {52, 0}, {120, 40});
    tile.locked = &locked.gameObject();
    tile.marks = &marks.gameObject();
    RectTransform& owned = Element("Owned", rt, kTopLeft, {14, -96}, {190, 40});
    TileLabel(owned, "OWNED", {.size = 24, .color = palette::kHealth, .style = FontStyle::Bold}, {0, 0},
              {190, 40});
    tile.owned = &owned.gameObject();
    return tile;
}

// The coin covers 22 to 82 across and the balance 100 to 340, inside a pill 360 wide. The label
// reads 0 until the caller sets it.
engine::Text& AddCoinPill(RectTransform& parent, glm::vec2 anchor, glm::vec2 position) {
    RectTransform& pill = Element("Coins", parent, anchor, position, {360, 96});
    AddPanel(pill, palette::kPanel, 40);
    Decoration(pill, "Coin", engine::Icon::Coin, {0, 0.5f}, {22, 0}, {60, 60});
    engine::Text& balance = Label(pill, "0", {.size = 44, .color = palette::kGold, .style = FontStyle::Bold});
    balance.rectTransform().Place({0, 0.5f}, {100, 0}, {240, 96});
    return balance;
}

engine::Image& AddBarTrack(RectTransform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                           int cornerRadius) {
    RectTransform& track = Element(name, parent, kTopLeft, at, size);
    AddPanel(track, palette::kTrack, cornerRadius).raycastTarget = false;
    // The fill is stretched over the whole track, so fillAmount is directly the share of the track
    // that is covered. The corner radius shapes only the track.
    RectTransform& fillRt = engine::UISystem::CreateElement("Fill", track);
    fillRt.Stretch();
    engine::Image& fill = AddPicture(fillRt, {}, palette::kAccent);
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    return fill;
}

std::pair<engine::Image*, engine::Text*> AddStatRow(RectTransform& parent, const char* caption, glm::vec2 at,
                                                    float width) {
    constexpr float kCaption = 130, kPercent = 90, kHeight = 44;
    engine::Text& name = Label(parent, caption, {.size = 28, .color = palette::kTextDim});
    name.rectTransform().Place(kTopLeft, at, {kCaption, kHeight});
    // What is left after the caption, the percentage and a gap of 20: a width of 500 gives a bar
    // of 260, from 130 to 390, with the percentage from 410. The width has to be over 240 for any
    // bar to remain.
    const float barWidth = width - kCaption - kPercent - 20;
    // Starting 12 down centres the 20-high bar in the 44-high row.
    engine::Image& fill =
        AddBarTrack(parent, std::string(caption) + "Bar", at + glm::vec2(kCaption, -12), {barWidth, 20}, 10);
    engine::Text& percent =
        Label(parent, "0%", {.size = 28, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight});
    percent.rectTransform().Place(kTopLeft, at + glm::vec2(width - kPercent, 0), {kPercent, kHeight});
    return {&fill, &percent};
}

}  // namespace content::store
