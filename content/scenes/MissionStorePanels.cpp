/*
 * Adds the store's side of a mission to the finished panels: a weapon shop reached from the pause
 * card, a trial offer next to the complete card, and a gift panel that opens after certain wins.
 * The tiles and weapon displays are made from ShippedCatalogue, and store components receive them
 * as lists matched by index. Opening a panel starts its own work: enabling the shop links it to
 * the player's weapon selector, and enabling the complete panel counts the win and may schedule
 * the gift.
 */
#include "content/scenes/MissionStorePanels.h"

#include "content/scenes/StoreWidgets.h"
#include "content/store/StoreCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/store/ForceFullyBuyNewWeaponHandler.h"
#include "game/store/InventoryWeaponSelectionScript.h"
#include "game/store/WeaponCatalogue.h"
#include "game/store/WeaponTrailHandlerScript.h"
#include "game/weapons/weaponselector.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kShopColumns = 5;
// The last event of the complete screen's clip fires at 1.7 seconds, which leaves half a second
// before the gift covers the card.
constexpr float kGiftDelay = 2.2f;  ///< real seconds after the complete screen opens: its count-ups are done
/// The weapons a trial may lend: good guns a few missions' coins away.
constexpr int kTrialWeapons[] = {7, 9, 11, 17, 20, 21};

engine::Button& Action(RectTransform& parent, const char* caption, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec4 color) {
    return AddButton(Element(caption, parent, anchor, position, size), caption, color);
}

/// A dimmed full-screen layer with a card; hidden until opened.
RectTransform& Overlay(RectTransform& root, const char* name, glm::vec2 cardSize) {
    // Returns the card while the dim layer around it is what opens and closes; callers take the
    // layer from the card's parent.
    RectTransform& dim = engine::UISystem::CreateElement(name, root);
    dim.Stretch();
    AddPicture(dim, {}, {0, 0, 0, 0.6f});
    RectTransform& card = Element("Card", dim, kCentre, {0, 0}, cardSize);
    AddPanel(card, palette::kPanel);
    dim.gameObject().SetActive(false);
    return card;
}

/// Finds the player's weapon selector when the shop first opens (the player is built after the
/// panels).
class ShopSelectorLink : public engine::Component {
public:
    void OnEnable() override {
        auto* shop = GetComponent<InventoryWeaponSelectionScript>();
        // Once linked, later openings skip the search. If no selector was found, the field is
        // still empty and the next opening tries again.
        if (!shop || shop->wSelector) return;
        // Goes through all objects without stopping at a match, so with several selectors the last
        // one found is kept.
        for (const auto& object : engine::World::Current().objects())
            if (auto* selector = object->GetComponent<weaponselector>()) shop->wSelector = selector;
    }
};

void ShopTiles(RectTransform& card, InventoryWeaponSelectionScript& shop) {
    RectTransform& grid = Element("Weapons", card, kTop, {0, -150},
                                  {kShopColumns * (store::kTileSize.x + store::kTileGap), 640});
    // Counts only the weapons shown, so it falls behind the catalogue position once an entry is
    // skipped: with one skipped before it, the fourth entry gets index 2. The shop's lists are all
    // filled in this order, and weaponsOrgID leads from a tile back to the weapon's id.
    int index = 0;
    for (const WeaponData& weapon : ShippedCatalogue()) {
        // Reads the store record without a test, so every entry of the catalogue must have one.
        if (weapon.store->category != WeaponCatalogue::kPrimary) continue;
        const store::WeaponTile tile =
            store::AddWeaponTile(grid, weapon, store::TilePosition(index, kShopColumns));
        tile.owned->SetActive(false);  // an owned weapon's price label reads "SELECT" instead
        // The index is captured by value; by reference, the handlers would refer to a loop counter
        // that is gone once this function returns.
        tile.button->onClick.AddListener([&shop, index] { shop.OnBtnGunSelect(index); });
        shop.weaponsButtons.emplace_back(tile.button);
        shop.weaponNameLabels.emplace_back(tile.name);
        shop.weaponPriceLabels.emplace_back(tile.price);
        shop.weaponLockMarkers.emplace_back(tile.marks);
        shop.weaponsOrgID.push_back(weapon.id);
        shop.weaponsAmount.push_back(weapon.store->price);
        shop.weaponsTag.push_back(weapon.tag);
        shop.weaponsName.push_back(weapon.name);
        ++index;
    }
}

/// The shop over the paused mission, opened from the pause panel's SHOP.
GameObject& ShopPanel(RectTransform& root, GP_UIManagerScript& ui) {
    RectTransform& card = Overlay(root, "ShopPanel", {1240, 860});
    GameObject& panel = card.transform().parent()->gameObject();
    PlacedLabel(card, "WEAPON SHOP", {.size = 56, .style = FontStyle::Bold}, kTopLeft, {290, -26}, {540, 96});
    auto& shop = panel.AddComponent<InventoryWeaponSelectionScript>();
    panel.AddComponent<ShopSelectorLink>();
    Action(card, "CLOSE", kTopLeft, {30, -24}, {220, 100}, palette::kRaised).onClick.AddListener([&shop] {
        shop.BtnOnCloseClick();
    });
    shop.haveCashTM = &store::AddCoinPill(card, kTopRight, {-30, -26});
    ShopTiles(card, shop);
    RectTransform& note = Element("NotEnoughCoins", card, kBottom, {0, 20}, {520, 70});
    AddPanel(note, {0.45f, 0.10f, 0.10f, 0.95f}, 18);
    Label(note, "Not enough coins", {.size = 32, .align = TextAnchor::MiddleCenter});
    note.gameObject().SetActive(false);
    shop.dontEnoughCash = &note.gameObject();
    // Gives the shop the same HUD objects that the manager hides for its panels, as the list
    // stands at this moment.
    shop.Indicator = ui.HideScreenThingsForPanels;
    return panel;
}

/// SHOP in the pause card's top-right corner: the pause gives way to the shop.
void PauseShopButton(GameObject& pause, GameObject& shop) {
    // Relies on the child name "Card" that Panel gives in MissionPanels.cpp; the result is used
    // without a test, so rename both together.
    RectTransform* card = pause.transform().Find("Card")->gameObject().GetComponent<RectTransform>();
    Action(*card, "SHOP", kTopRight, {-40, -30}, {240, 120}, palette::kAccent)
        .onClick.AddListener(
            [pause = engine::Ref<GameObject>(&pause), shop = engine::Ref<GameObject>(&shop)] {
                if (pause) pause->SetActive(false);
                if (shop) shop->SetActive(true);
            });
}

/// The trial offer beside the complete screen's card, clear of its buttons.
void TrialOffer(GameObject& complete) {
    // The parent is the complete panel, not its card. The offer therefore appears and disappears
    // with the panel but is left out of the card's opening scale animation.
    RectTransform& card =
        Element("TrialOffer", *complete.GetComponent<RectTransform>(), {1, 0.5f}, {-24, 0}, {380, 560});
    AddPanel(card, palette::kPanel);
    auto& offer = card.gameObject().AddComponent<WeaponTrailHandlerScript>();
    offer.headerTag_1 = &PlacedLabel(
        card, "Try It Next Mission",
        {.size = 30, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        kTop, {0, -20}, {340, 90});
    const std::vector<WeaponData>& catalogue = ShippedCatalogue();
    for (const int id : kTrialWeapons) {
        // The id is used directly as a position, so the catalogue must keep ids equal to positions
        // and hold at least 22 entries for id 21.
        const WeaponData& weapon = catalogue[static_cast<std::size_t>(id)];
        RectTransform& display = Element(weapon.tag, card, kTop, {0, -120}, {340, 200});
        PlacedLabel(display, weapon.name,
                    {.size = 40, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter}, kTop, {0, 0},
                    {340, 70});
        PlacedLabel(display, store::ClassCaption(weapon),
                    {.size = 26, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter}, kTop,
                    {0, -70}, {340, 40});
        // The displays lie on top of each other in one place and start hidden, so the offer can
        // show a single weapon by its index in the three lists below.
        display.gameObject().SetActive(false);
        offer.trailWeapons.emplace_back(&display.gameObject());
        offer.trailWeaponIDs.push_back(id);
        offer.weaponTags.push_back(weapon.tag);
    }
    offer.watchVideoCount = &PlacedLabel(
        card, "Watch 1 Video", {.size = 26, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter},
        kBottom, {0, 150}, {340, 50});
    // WATCH VIDEO, LET'S TRY and the UNLOCKED label fill the same 320 by 120 spot. Each is handed
    // to the offer separately, which leaves the choice of the visible one to that component.
    engine::Button& watch = Action(card, "WATCH VIDEO", kBottom, {0, 24}, {320, 120}, palette::kRaised);
    watch.onClick.AddListener([&offer] { offer.BtnOnWatchVideoClick(); });
    offer.btnWatchVideo = &watch.gameObject();
    engine::Button& tryIt = Action(card, "LET'S TRY", kBottom, {0, 24}, {320, 120}, palette::kAccent);
    tryIt.onClick.AddListener([&offer] { offer.LetsTry(); });
    offer.btnLetsTry = &tryIt.gameObject();
    RectTransform& unlocked = Element("Unlocked", card, kBottom, {0, 24}, {320, 120});
    Label(
        unlocked, "UNLOCKED",
        {.size = 36, .color = palette::kHealth, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    offer.unlockWeaponTag = &unlocked.gameObject();
}

GameObject& GiftPanel(RectTransform& root) {
    RectTransform& card = Overlay(root, "GiftPanel", {900, 620});
    AddRing(card, "Frame", palette::kGold, 4, 4);  // stands out over the dimmed result card
    GameObject& panel = card.transform().parent()->gameObject();
    PlacedLabel(
        card, "A GIFT FOR YOU",
        {.size = 56, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        kTop, {0, -30}, {800, 90});
    auto& gift = panel.AddComponent<ForceFullyBuyNewWeaponHandler>();
    const auto display = [&card](const WeaponData& weapon) {
        RectTransform& rt = Element(weapon.tag, card, kTop, {0, -160}, {800, 220});
        PlacedLabel(rt, weapon.name,
                    {.size = 64, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter}, kTop, {0, 0},
                    {800, 100});
        PlacedLabel(rt, "is yours: find it in the store",
                    {.size = 32, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter}, kTop,
                    {0, -110}, {800, 60});
        rt.gameObject().SetActive(false);
        return &rt.gameObject();
    };
    // Positions 8 and 5 are fixed here, so reordering the catalogue would change the names these
    // two displays show.
    gift.CQ16 = display(ShippedCatalogue()[8]);
    gift.Spectre = display(ShippedCatalogue()[5]);
    Action(card, "CONTINUE", kBottom, {0, 40}, {360, 130}, palette::kAccent).onClick.AddListener([&gift] {
        gift.SwitchToMM();
    });
    return panel;
}

/// On the mission complete screen: one more mission won, and the gift panel when one is due.
class WonMissionCounter : public engine::Component {
public:
    engine::Ref<GameObject> giftPanel;

    void OnEnable() override {
        // Counts before asking whether a gift is due, so the answer includes the win just made.
        // This runs at every enabling, so the complete panel must be activated once for each win;
        // opening it again would count another.
        ForceFullyBuyNewWeaponHandler::CountWonMission();
        if (ForceFullyBuyNewWeaponHandler::GiftDue()) StartCoroutine(OpenGift());
    }

private:
    /// In real time: the game stands still under the complete screen.
    engine::Routine OpenGift() {
        co_await engine::WaitForSecondsRealtime(kGiftDelay);
        // Tested after the wait, because the panel may have gone in the meantime.
        if (giftPanel) giftPanel->SetActive(true);
    }
};

}  // namespace

void AddMissionStorePanels(RectTransform& root, GP_UIManagerScript& ui, GameObject& pause,
                           GameObject& complete) {
    GameObject& shop = ShopPanel(root, ui);
    PauseShopButton(pause, shop);
    TrialOffer(complete);
    // The complete panel is still inactive here, so adding the counter does not count a win, and
    // giftPanel is set before OnEnable first runs.
    complete.AddComponent<WonMissionCounter>().giftPanel = &GiftPanel(root);
}

}  // namespace content
