// The loadout's categories are the weapon selector's: every catalogue weapon has one place in them,
// and that place stored starts the next mission with that very weapon. The six bars stay within
// their tracks and the best gun at each fills its bar.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "StoreEngine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/playerprefz.h"
#include "game/store/LoadoutGuns.h"
#include "game/store/WeaponCatalogue.h"
#include "game/weapons/WeaponDataLoader.h"
#include "game/weapons/weaponselector.h"

namespace {

// Checks the loadout's slots and stat bars against the weapon table that VASK_WEAPONS_JSON points
// to. The first test takes each catalogue id to a slot and back, then stores that slot in the
// preferences and asks weaponselector which gun it reads from them. The second hands each weapon
// to BarsOf along with the whole catalogue, since a bar is measured against the other guns.
// ShippedCatalogue passes on no parse error, so the size check must come before any indexing.
std::vector<WeaponData> ShippedCatalogue() {
    std::ifstream file(VASK_WEAPONS_JSON);
    std::stringstream text;
    text << file.rdbuf();
    return WeaponCatalogue::Items(WeaponDataLoader::Parse(text.str(), "weapons.json").weapons);
}

TEST(LoadoutGuns, EveryCatalogueWeaponHasOnePlaceAndThatPlaceStartsTheMissionWithIt) {
    vask::test::StoreEngine test;
    for (int id = 0; id < WeaponCatalogue::kWeapons; ++id) {
        SCOPED_TRACE(id);
        const auto slot = LoadoutGuns::SlotOf(id);
        // Stops here when there is no slot, because the lines below dereference it.
        ASSERT_TRUE(slot);
        EXPECT_EQ(LoadoutGuns::WeaponID(slot->category, slot->gun), id);
        // The choice is spread over two keys: one for the category, and one per category for the
        // gun equipped in it. CurrentGun needs both to arrive at the id.
        engine::PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, slot->category);
        engine::PlayerPrefs::SetInt(LoadoutGuns::EquippedKey(slot->category), slot->gun);
        EXPECT_EQ(weaponselector::CurrentGun(), id);
    }
    EXPECT_FALSE(LoadoutGuns::SlotOf(23)) << "the knife is no loadout gun";
    EXPECT_FALSE(LoadoutGuns::SlotOf(-1));
    EXPECT_EQ(LoadoutGuns::GunKey(1, 12), "STR_GUN112");
}

TEST(LoadoutGuns, TheBarsStayInTheirTracksAndTheBestGunFillsEach) {
    const std::vector<WeaponData> catalogue = ShippedCatalogue();
    ASSERT_EQ(catalogue.size(), 23u);
    LoadoutGuns::Bars best;
    for (const WeaponData& weapon : catalogue) {
        const LoadoutGuns::Bars bars = LoadoutGuns::BarsOf(weapon, catalogue);
        for (float bar :
             {bars.power, bars.maxzoom, bars.stability, bars.reload, bars.LifeDetection, bars.ClipSize}) {
            EXPECT_GE(bar, 0) << weapon.tag;
            EXPECT_LE(bar, 1) << weapon.tag;
        }
        // Only zoom, reload and clip size are followed to their maximum; power, stability and life
        // detection are held to the range 0 to 1 alone.
        best.maxzoom = std::max(best.maxzoom, bars.maxzoom);
        best.reload = std::max(best.reload, bars.reload);
        best.ClipSize = std::max(best.ClipSize, bars.ClipSize);
    }
    EXPECT_FLOAT_EQ(best.maxzoom, 1);
    EXPECT_FLOAT_EQ(best.reload, 1);
    EXPECT_FLOAT_EQ(best.ClipSize, 1);
    // The id serves as the index, so the catalogue has to be in id order.
    const auto bars = [&](int id) {
        return LoadoutGuns::BarsOf(catalogue[static_cast<std::size_t>(id)], catalogue);
    };
    EXPECT_GT(bars(19).maxzoom, bars(0).maxzoom) << "a sniper zooms further than an SMG";
    EXPECT_GT(bars(21).ClipSize, bars(22).ClipSize) << "a minigun's belt holds more than a launcher";
    EXPECT_GT(bars(1).reload, bars(21).reload) << "a pistol reloads quicker than a minigun";
}

}  // namespace
