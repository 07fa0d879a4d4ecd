// The weapon table: the shipped file loads and its guns differ; a bad file names the file and field.
#include <gtest/gtest.h>

#include <filesystem>

#include <set>
#include <string>

#include "game/weapons/WeaponDataLoader.h"

namespace {

// Checks the weapon table loader on the shipped file and on small tables built from text, each
// spoiled in one way. This string holds the gun fields without braces; Gun wraps them into an
// entry and Table puts that entry before a knife and a detonator. The spoiled text goes through
// Parse, and the error is compared with the expected one.
const std::string kGun =
    R"("fireRate": 0.1, "damage": 20, "range": 50, "spreadNormal": 0.1, "spreadAim": 0.02,
    "magazine": 30, "reserve": 90, "reloadTime": 2, "aimFOV": 50, "pellets": 1, "force": 100)";

// The entry under test is at index 0, the knife at 1 and the detonator at 2, which are the indexes
// the expected errors name.
std::string Table(const std::string& first) {
    return R"({"weapons": [)" + first + R"(,
        {"id": 23, "name": "Knife", "tag": "KNIFE", "model": "knife"},
        {"id": 31, "name": "Detonator", "tag": "DETONATOR", "model": "detonator"}]})";
}

// The extra text follows the last field directly, so it must be empty or begin with a comma.
std::string Gun(const std::string& extra) {
    return R"({"id": 0, "name": "Gun", "tag": "GUN", "model": "rifle", )" + kGun + extra + "}";
}

TEST(WeaponDataLoaderTest, TheShippedTableHasEveryListedWeaponWithItsOwnValues) {
    const WeaponLoadResult result = WeaponDataLoader::Load(VASK_WEAPONS_JSON);
    ASSERT_TRUE(result) << result.error;
    std::set<int> ids;
    std::set<std::pair<float, float>> rateAndDamage;
    for (const WeaponData& weapon : result.weapons) {
        ids.insert(weapon.id);
        if (weapon.gun) rateAndDamage.insert({weapon.gun->fireRate, weapon.gun->damage});
    }
    for (int id = 0; id <= 23; ++id) EXPECT_TRUE(ids.contains(id)) << id;
    EXPECT_TRUE(ids.contains(31));
    // A set drops equal pairs, so two guns alike in both values would make it smaller than the
    // number of guns.
    EXPECT_EQ(rateAndDamage.size(), 23u) << "no two guns share rate and damage";
}

TEST(WeaponDataLoaderTest, AMalformedTableNamesTheFileAndTheField) {
    struct Case {
        std::string text, error;
    };
    // The replacements rely on the first match in the gun's text: the first "30" is the magazine
    // size, and the seven characters of the ID field are swapped whole. With ID 23 the gun itself
    // passes and the knife after it is reported as the duplicate.
    const Case cases[] = {
        {"{", "weapons.json: not valid JSON"},
        {Table(Gun("").replace(Gun("").find("30"), 2, "0")),
         "weapons.json: weapons[0].magazine: expected a number from 1 to 500"},
        {Table(Gun(R"(, "colour": 1)")), "weapons.json: weapons[0].colour: unknown key"},
        {Table(R"({"id": 0, "name": "Gun", "tag": "GUN", "model": "rifle", "damage": 20})"),
         "weapons.json: weapons[0].fireRate: missing"},
        {Table(Gun("").replace(Gun("").find("rifle"), 5, "laser")),
         R"(weapons.json: weapons[0].model: expected one of "pistol")"},
        {Table(Gun("").replace(Gun("").find(R"("id": 0)"), 7, R"("id": 23)")),
         "weapons.json: weapons[1].id: this weapon ID is taken already"},
        {Table(Gun("").replace(Gun("").find(R"("id": 0)"), 7, R"("id": 5)")),
         "weapons.json: weapons: weapon ID 0 is missing"},
        {Table(Gun(R"(, "scope": 2)")), "weapons.json: weapons[0].scope: expected a number from 0 to 1"},
        {std::string(20000, '[') + std::string(20000, ']'), "weapons.json: nested deeper than 8 levels"},
    };
    for (const Case& c : cases) {
        const WeaponLoadResult result = WeaponDataLoader::Parse(c.text, "weapons.json");
        EXPECT_FALSE(result);
        // Only the start is compared, so a message may go on, for example with further model names
        // after "pistol".
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << result.error;
    }

    // create_directories makes the last part of the path a folder too, although it is named like a
    // file.
    const auto folder = std::filesystem::temp_directory_path() / "vask_weapons_folder" / "weapons.json";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(WeaponDataLoader::Load(folder.string()).error, "weapons.json: is a folder, not a file");
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
