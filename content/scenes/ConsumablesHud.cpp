/*
 * Builds the grenade and health-kit buttons, the weapon inventory panel and the button that
 * toggles it, and wires them to their handler components. The visible widgets hang on the HUD,
 * while the consumable handlers and the shortcuts sit on a separate "Consumables" object. Presses
 * on the two consumable buttons are turned into taps of virtual buttons, so touch and keys share
 * one path into the game. The inventory has to be built before the weapon button and the
 * shortcuts, which both refer to it.
 */
#include "content/scenes/ConsumablesHud.h"

#include "content/HideAfterSeconds.h"
#include "content/scenes/Widgets.h"
#include "content/weapons/WeaponModels.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/mission/InGameInventoryHandlerScript.h"
#include "game/mission/InventoryShortcuts.h"
#include "game/player/playercontroller.h"
#include "game/weapons/weaponselector.h"

namespace content {
namespace {

using namespace widgets;
using Inventory = InGameInventoryHandlerScript;

constexpr float kButtonSize = 124;
constexpr float kButtonRow = 760;  // centre height of the row, above the ammunition card

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

/// The parts of one round control, as a consumable handler takes them.
struct RoundControl {
    // These point at components on the elements RoundButton creates; the struct does not own them
    // and is only a way to pass them on.
    engine::Button* button = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* counter = nullptr;
    GameObject* blocker = nullptr;
};

/// A round button with an icon, a cooldown ring round it, a counter badge and a dark blocker.
RoundControl RoundButton(RectTransform& hud, const char* name, float x, engine::Icon icon) {
    // The order of children matters: the blocker comes after the icon so that it darkens it, and
    // the badge comes after the blocker so that the count stays readable.
    RoundControl parts;
    RectTransform& rt = Centred(name, hud, kBottomRight, {x, kButtonRow}, glm::vec2(kButtonSize));
    AddPicture(rt, Sprites().Disc(), palette::kPanel);
    parts.button = &rt.gameObject().AddComponent<engine::Button>();
    // Negative insets push the ring 6 units out on every side, so it measures 136 across round the
    // 124 button.
    RectTransform& ring = Inset(engine::UISystem::CreateElement("Cooldown", rt), -6, -6, -6, -6);
    parts.fill = &AddPicture(ring, Sprites().Ring(8), palette::kAccent);
    // A radial fill starting at the top lets the handler show a cooldown as a clock-like sweep by
    // changing the fill alone.
    parts.fill->type = engine::Image::Type::Filled;
    parts.fill->fillMethod = engine::FillMethod::Radial360;
    parts.fill->fillOrigin = engine::FillOrigin::Top;
    // The ring, like the icon and blocker below, takes no pointer hits, so a press on them reaches
    // the button's disc.
    parts.fill->raycastTarget = false;
    AddPicture(Centred("Icon", rt, kCentre, {0, 4}, glm::vec2(kButtonSize * 0.58f)),
               Sprites().IconSprite(icon))
        .raycastTarget = false;
    RectTransform& blocker = Inset(engine::UISystem::CreateElement("Blocker", rt), 0, 0, 0, 0);
    AddPicture(blocker, Sprites().Disc(), {0, 0, 0, 0.55f}).raycastTarget = false;
    parts.blocker = &blocker.gameObject();
    RectTransform& badge = Centred("Badge", rt, kBottomRight, {-10, 14}, {52, 40});
    AddPanel(badge, palette::kAccent, 20).raycastTarget = false;
    parts.counter =
        &Label(badge, "0", {.size = 26, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    return parts;
}

// The row's buttons stand 140 units apart, at -100, -240 and -380. With a size of 124 that leaves
// 16 between discs, and 4 between two cooldown rings that each reach 6 further out.
void AddGrenadeControl(RectTransform& hud, GameObject& consumables) {
    const RoundControl parts = RoundButton(hud, "BtnGrenade", -100, engine::Icon::Grenade);
    auto& grenades = consumables.AddComponent<GrenadeThrowHandlerScript>();
    grenades.btnGrenade = parts.button;
    grenades.filler = parts.fill;
    grenades.grenadeCounterTM = parts.counter;
    grenades.grenadeBlocker = parts.blocker;
    // A tap throws as the grenade key does: the gun's own throw, spaced and counted there.
    parts.button->onClick.AddListener(
        [] { engine::Input::Current().touch().Tap(engine::VirtualButton::ThrowGrenade); });
}

/// "HEALTH IS FULL", shown for a moment when a kit is refused.
GameObject& HealthFullMessage(RectTransform& hud) {
    engine::Text& label = Label(hud, "HEALTH IS FULL",
                                {.size = 34,
                                 .color = palette::kHealth,
                                 .style = FontStyle::Bold,
                                 .align = TextAnchor::MiddleCenter,
                                 .effect = engine::TextEffect::Outline});
    label.rectTransform().Place(kCentre, {0, -190}, {600, 50});
    label.gameObject().AddComponent<HideAfterSeconds>();
    label.gameObject().SetActive(false);
    return label.gameObject();
}

// The player must already carry a playercontroller with its healthBar set, because the bar is read
// once here and handed to the kit handler.
void AddHealthKitControl(RectTransform& hud, GameObject& consumables, GameObject& player) {
    const RoundControl parts = RoundButton(hud, "BtnHealthKit", -240, engine::Icon::HealthKit);
    auto& kits = consumables.AddComponent<HealthKitHandlerScript>();
    kits.btnHealthKit = parts.button;
    kits.filler = parts.fill;
    kits.healthKitCounterTM = parts.counter;
    kits.insulinBlocker = parts.blocker;
    kits.healthFullMessage = &HealthFullMessage(hud);
    kits.playerHandler = player.GetComponent<playercontroller>();
    kits.playerHealthBar = kits.playerHandler->healthBar;
    // The listener keeps a reference to the kit handler, so the Consumables object has to live as
    // long as the button can be pressed. The Melee tap follows on every press, whatever
    // CheckMediKit decided.
    parts.button->onClick.AddListener([&kits] {
        kits.CheckMediKit();
        engine::Input::Current().touch().Tap(engine::VirtualButton::Melee);
    });
}

// Several models share a picture, for example Akimbo uses the pistol and Thumper the shotgun. A
// model without a case of its own gets the rifle.
engine::Icon WeaponIcon(WeaponModel model) {
    switch (model) {
        case WeaponModel::Pistol:
        case WeaponModel::Revolver:
        case WeaponModel::Akimbo:
            return engine::Icon::Pistol;
        case WeaponModel::Shotgun:
        case WeaponModel::Thumper:
            return engine::Icon::Shotgun;
        case WeaponModel::Sniper:
            return engine::Icon::Sniper;
        case WeaponModel::Knife:
            return engine::Icon::Knife;
        default:
            return engine::Icon::Rifle;
    }
}

/// The picture and name of one weapon inside a slot card, hidden until the inventory shows it.
GameObject& WeaponBadge(RectTransform& card, engine::Icon icon, const std::string& name) {
    // The name serves both as the element's name and as the caption. This function leaves the
    // badge active; Badges is what hides it.
    RectTransform& badge = Inset(engine::UISystem::CreateElement(name, card), 0, 0, 0, 0);
    AddPicture(Centred("Picture", badge, kCentre, {0, 22}, {150, 150}), Sprites().IconSprite(icon))
        .raycastTarget = false;
    Label(badge, name, {.size = 26, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter})
        .rectTransform()
        .Place(kBottom, {0, 14}, {250, 40});
    return badge.gameObject();
}

/// One slot of the inventory: a card with its caption and key, a highlight ring and a click.
RectTransform& SlotCard(RectTransform& panel, const char* caption, float x, Inventory& inventory,
                        void (Inventory::*click)()) {
    // Each call appends one ring to weaponHighlighter, so the order of the calls fixes the
    // indices: primary 0, secondary 1, knife 2.
    RectTransform& card = Centred(caption, panel, kCentre, {x, -20}, {270, 280});
    AddPanel(card, palette::kRaised);
    // The member pointer is copied into the listener and the inventory is held by reference; it
    // sits on the panel that contains this card.
    card.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        [&inventory, click] { (inventory.*click)(); });
    Label(
        card, caption,
        {.size = 22, .color = palette::kTextDim, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter})
        .rectTransform()
        .Place(kTop, {0, -10}, {250, 34});
    RectTransform& ring = AddRing(card, "Highlight", palette::kAccent, 6, 6);
    ring.gameObject().SetActive(false);
    inventory.weaponHighlighter.emplace_back(&ring.gameObject());
    return card;
}

// Builds a list indexed by weapon id, not by position in `weapons`. Ids from 0 up to but not
// including kKnifeID get a hidden badge, and an id with no weapon keeps its default entry. If two
// weapons share an id, the list holds the later one and the earlier badge stays hidden.
Inventory::ObjectList Badges(RectTransform& card, const std::vector<WeaponData>& weapons) {
    Inventory::ObjectList badges(weaponselector::kKnifeID);
    for (const WeaponData& weapon : weapons) {
        // This test also keeps the knife out, as its id equals the size of the list; its card gets
        // a badge separately.
        if (weapon.id < 0 || weapon.id >= weaponselector::kKnifeID) continue;
        GameObject& badge = WeaponBadge(card, WeaponIcon(weapon.model), weapon.name);
        badge.SetActive(false);
        badges[static_cast<std::size_t>(weapon.id)] = &badge;
    }
    return badges;
}

/// The panel the weapon button opens: primary, secondary and knife side by side.
Inventory& InventoryPanel(RectTransform& hud, GameObject& player) {
    RectTransform& panel = Centred("Inventory", hud, kCentre, {0, 40}, {920, 400});
    // Switched off before the Inventory component is added, so that the component does not become
    // enabled while its fields are still being filled.
    panel.gameObject().SetActive(false);
    AddPanel(panel, palette::kPanel);
    Label(
        panel, "WEAPONS   1 / 2 / 3",
        {.size = 26, .color = palette::kAccent, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter})
        .rectTransform()
        .Place(kTop, {0, -14}, {600, 40});
    auto& inventory = panel.gameObject().AddComponent<Inventory>();
    inventory.wSelector = player.GetComponent<weaponselector>();
    // Loaded once for both cards. Each card gets a badge for every weapon in range, so one weapon
    // id works as the index in either list.
    const std::vector<WeaponData> weapons = LoadShippedWeapons();
    inventory.weaponIcons =
        Badges(SlotCard(panel, "PRIMARY", -295, inventory, &Inventory::OnPrimaryWeaponClick), weapons);
    inventory.secondaryWeaponIcons =
        Badges(SlotCard(panel, "SECONDARY", 0, inventory, &Inventory::OnSecondaryWeaponClick), weapons);
    // The knife's badge is neither hidden nor stored in a list, so it shows whenever the panel is
    // open.
    WeaponBadge(SlotCard(panel, "KNIFE", 295, inventory, &Inventory::OnKnif), engine::Icon::Knife, "Knife");
    // The primary slot starts highlighted. This must follow the SlotCard calls, since front()
    // needs at least one entry.
    inventory.weaponHighlighter.front()->SetActive(true);
    return inventory;
}

void AddWeaponButton(RectTransform& hud, Inventory& inventory) {
    RectTransform& rt = Centred("BtnWeapons", hud, kBottomRight, {-380, kButtonRow}, glm::vec2(kButtonSize));
    AddPicture(rt, Sprites().Disc(), palette::kPanel);
    AddPicture(Inset(engine::UISystem::CreateElement("Rim", rt), 0, 0, 0, 0), Sprites().Ring(4),
               palette::kTextDim)
        .raycastTarget = false;
    AddPicture(Centred("Icon", rt, kCentre, {0, 0}, glm::vec2(kButtonSize * 0.62f)),
               Sprites().IconSprite(engine::Icon::Rifle))
        .raycastTarget = false;
    // The panel's own active flag is the only record of open or closed, so the button stays right
    // when something else, such as a shortcut, switches the panel.
    GameObject& panel = inventory.gameObject();
    rt.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        [&panel] { panel.SetActive(!panel.activeSelf()); });
}

}  // namespace

void BuildConsumablesHud(RectTransform& hud, GameObject& player) {
    // Outside the HUD canvas, which panels switch off: a cooldown or a heal must not stop with it.
    GameObject& consumables = GameObject::Create("Consumables");
    AddGrenadeControl(hud, consumables);
    AddHealthKitControl(hud, consumables, player);
    Inventory& inventory = InventoryPanel(hud, player);
    AddWeaponButton(hud, inventory);
    // The shortcuts belong on Consumables and not on the inventory panel, which is inactive while
    // closed and could not listen for the key that opens it.
    consumables.AddComponent<InventoryShortcuts>().inventory = &inventory;
}

}  // namespace content
