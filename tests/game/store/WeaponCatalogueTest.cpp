// The weapon catalogue as the store reads it: the shipped table is complete and worth its prices,
// and a table with a bad store value is refused with one line naming the file, weapon and field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/store/WeaponCatalogue.h"
#include "game/weapons/WeaponDataLoader.h"

namespace {

// Reads the shipped weapon table as text and tests it in two ways. Parsed whole, it must hold 23
// weapons, pass the catalogue check and give each dearer weapon some advantage over the cheaper
// ones of its class. Damaged on purpose, it must give an exact error line: text edits go through
// the parser, while a removed weapon or price is made after parsing and goes straight to
// WeaponCatalogue::Check.
std::string ShippedText() {
    std::ifstream file(VASK_WEAPONS_JSON);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<WeaponData> Shipped() {
    const WeaponLoadResult result = WeaponDataLoader::Parse(ShippedText(), "weapons.json");
    EXPECT_TRUE(result) << result.error;
    return WeaponCatalogue::Items(result.weapons);
}

// Damage per second over one full magazine and the reload after it, where fireRate is the seconds
// per shot. Ten rounds of 20 damage at 0.1 s with a 1 s reload give 200 / (1 + 1) = 100.
float Sustained(const GunStats& gun) {
    const float shot = gun.damage * static_cast<float>(gun.pellets);
    return static_cast<float>(gun.magazine) * shot /
           (static_cast<float>(gun.magazine) * gun.fireRate + gun.reloadTime);
}

/// What a weapon can be better at than another of its class.
bool BetterAtSomething(const GunStats& a, const GunStats& b) {
    // Counts every pellet as a hit, so 8 pellets of 10 damage make a shot of 80. The comparisons
    // below are strict, so a tie is no advantage, and for aimed spread and reload time the lower
    // value wins.
    const auto shot = [](const GunStats& g) { return g.damage * static_cast<float>(g.pellets); };
    return shot(a) / a.fireRate > shot(b) / b.fireRate || shot(a) > shot(b) || Sustained(a) > Sustained(b) ||
           a.range > b.range || a.spreadAim < b.spreadAim || a.magazine > b.magazine ||
           a.reloadTime < b.reloadTime;
}

TEST(WeaponCatalogue, EveryWeaponIsThereAndNoneIsWorseAtEverythingThanACheaperOneOfItsClass) {
    const std::vector<WeaponData> catalogue = Shipped();
    ASSERT_EQ(catalogue.size(), 23u);
    EXPECT_EQ(WeaponCatalogue::Check(catalogue, "weapons.json"), "");
    EXPECT_EQ(catalogue[0].store->price, 0) << "the default weapon is free";
    EXPECT_EQ(catalogue[2].tag, "ITHACA");
    EXPECT_EQ(catalogue[9].tag, "CARBINO");
    EXPECT_EQ(catalogue[17].tag, "AM-RIFLE");
    // Goes through every ordered pair. The strict price comparison leaves out a weapon paired with
    // itself and two weapons at the same price.
    for (const WeaponData& pricier : catalogue)
        for (const WeaponData& cheaper : catalogue)
            if (cheaper.store->klass == pricier.store->klass && cheaper.store->price < pricier.store->price) {
                EXPECT_TRUE(BetterAtSomething(*pricier.gun, *cheaper.gun))
                    << pricier.tag << " vs " << cheaper.tag;
            }
}

TEST(WeaponCatalogue, BadStoreValuesAreRefusedNamingTheFileTheWeaponAndTheField) {
    const std::string shipped = ShippedText();
    // Works on a copy, so each case starts from the undamaged table, and changes only the first
    // match. If the table no longer contains the text, the expectation names it before replace
    // throws on the npos position.
    const auto replaced = [&shipped](const std::string& from, const std::string& to) {
        std::string text = shipped;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text, error;
    };
    // The two prices lie on either side of the free price 0: a negative one, and 9, which is just
    // under the minimum of 10. A repeated tag is blamed on the later weapon, 3, and not on weapon
    // 2, which had it first.
    const Case cases[] = {
        {replaced(R"("price": 2500)", R"("price": -2500)"),
         R"(weapons.json: weapons[2].price: expected 0 or a price of at least 10 coins (weapon 2 "ITHACA"))"},
        {replaced(R"("price": 2500)", R"("price": 9)"),
         R"(weapons.json: weapons[2].price: expected 0 or a price of at least 10 coins (weapon 2 "ITHACA"))"},
        {replaced(R"("statPower": 0.462)", R"("statPower": 1.2)"),
         R"(weapons.json: weapons[0].statPower: expected a number from 0 to 1 (weapon 0 "tommyrifle"))"},
        {replaced(R"("tag": "VECTOR")", R"("tag": "ITHACA")"),
         R"(weapons.json: weapons[3].tag: this tag is taken already (weapon 3))"},
    };
    for (const Case& c : cases) {
        const WeaponLoadResult result = WeaponDataLoader::Parse(c.text, "weapons.json");
        EXPECT_EQ(result.error, c.error);
    }

    WeaponLoadResult missing = WeaponDataLoader::Parse(shipped, "weapons.json");
    // The table is parsed intact first, so the gap reaches Check and not the parser. Check must
    // name the absent id 5, not merely report a wrong count.
    missing.weapons.erase(missing.weapons.begin() + 5);
    EXPECT_EQ(WeaponCatalogue::Check(missing.weapons, "weapons.json"),
              "weapons.json: weapons: catalogue weapon 5 is missing");
    WeaponLoadResult unpriced = WeaponDataLoader::Parse(shipped, "weapons.json");
    // Only the store part goes; the weapon and its tag stay, so the message can still name it.
    unpriced.weapons[4].store.reset();
    EXPECT_EQ(WeaponCatalogue::Check(unpriced.weapons, "weapons.json"),
              R"(weapons.json: weapons[4].price: missing (weapon 4 "MP-9"))");
}

}  // namespace
