/*
 * Turns the JSON weapon table into checked WeaponData entries. Load reads the file and hands its
 * text to Parse, which runs ReadTable inside engine::ReadJsonDocument; ReadTable goes item by item
 * through ReadNamedWeapon and ReadWeapon, refusing repeated IDs and tags, and then looks for the
 * required IDs. A bad field surfaces as a thrown engine::LevelFormatError, to which
 * ReadNamedWeapon adds the weapon's ID and tag on the way up.
 */
#include "game/weapons/WeaponDataLoader.h"

#include <array>
#include <filesystem>
#include <iterator>
#include <set>
#include <utility>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/level/JsonField.h"

namespace {

using engine::JsonField;

constexpr std::size_t kMaxNameLength = 48;
constexpr int kKnifeID = 23;
constexpr int kDetonatorID = 31;

constexpr std::size_t kMaxClassLength = 16;
// Below 2^24 (16777216), so a whole price passes through the float in WholeNumber exactly.
constexpr float kMaxPrice = 10000000;

constexpr std::array<std::pair<std::string_view, int>, 2> kCategories{{{"primary", 0}, {"secondary", 1}}};

// A new WeaponModel needs a row here, with the array size raised to match, before a file can name
// it.
constexpr std::array<std::pair<std::string_view, WeaponModel>, 13> kModels{{
    {"pistol", WeaponModel::Pistol},
    {"revolver", WeaponModel::Revolver},
    {"smg", WeaponModel::Smg},
    {"shotgun", WeaponModel::Shotgun},
    {"rifle", WeaponModel::Rifle},
    {"sniper", WeaponModel::Sniper},
    {"lmg", WeaponModel::Lmg},
    {"akimbo", WeaponModel::Akimbo},
    {"thumper", WeaponModel::Thumper},
    {"minigun", WeaponModel::Minigun},
    {"rpg", WeaponModel::Rpg},
    {"knife", WeaponModel::Knife},
    {"detonator", WeaponModel::Detonator},
}};

// Numbers arrive as float, so a whole number is one that the round trip through int leaves
// unchanged: 7 passes, 7.5 becomes 7 and fails. Asking Number for the range first keeps the cast
// within int.
int WholeNumber(const JsonField& field, int min, int max) {
    const float value = field.Number(static_cast<float>(min), static_cast<float>(max));
    if (value != static_cast<float>(static_cast<int>(value))) field.Fail("expected a whole number");
    return static_cast<int>(value);
}

// A missing key reads as false, so a plain gun may leave it out; when present, 1 is true and 0 is
// false.
bool Flag(const JsonField& field, std::string_view key) {
    const auto value = field.Optional(key);
    return value && WholeNumber(*value, 0, 1) == 1;
}

GunStats ReadGun(const JsonField& field) {
    GunStats gun;
    gun.fireRate = field["fireRate"].Positive(10);
    gun.damage = field["damage"].Positive(5000);
    gun.range = field["range"].Positive(1000);
    gun.spreadNormal = field["spreadNormal"].Number(0, 1);
    gun.spreadAim = field["spreadAim"].Number(0, 1);
    gun.magazine = WholeNumber(field["magazine"], 1, 500);
    gun.reserve = WholeNumber(field["reserve"], 0, 10000);
    gun.reloadTime = field["reloadTime"].Positive(20);
    gun.aimFOV = field["aimFOV"].Number(5, 90);
    gun.pellets = WholeNumber(field["pellets"], 1, 32);
    gun.force = field["force"].Number(0, 100000);
    gun.scope = Flag(field, "scope");
    gun.shellReload = Flag(field, "shellReload");
    return gun;
}

/// A price counts down in tenths on the store's coin label, so it is free or at least ten coins.
int Price(const JsonField& field) {
    // Negative prices are let through this range so that they get the coin message below: -5 and 9
    // fail there, 0 and 10 pass.
    const int price = WholeNumber(field, -static_cast<int>(kMaxPrice), static_cast<int>(kMaxPrice));
    if (price < 0 || (price > 0 && price < 10)) field.Fail("expected 0 or a price of at least 10 coins");
    return price;
}

StoreEntry ReadStoreEntry(const JsonField& field) {
    StoreEntry entry;
    entry.category = field["category"].OneOf(kCategories);
    entry.klass = field["class"].Name(kMaxClassLength);
    entry.price = Price(field["price"]);
    entry.power = field["statPower"].Number(0, 1);
    entry.damage = field["statDamage"].Number(0, 1);
    entry.range = field["statRange"].Number(0, 1);
    entry.grip = field["statGrip"].Number(0, 1);
    return entry;
}

bool IsFirearm(WeaponModel model) {
    return model != WeaponModel::Knife && model != WeaponModel::Detonator;
}

WeaponData ReadWeapon(const JsonField& field) {
    WeaponData weapon;
    // The model is read ahead of the key check because it decides which list of keys applies.
    weapon.model = field["model"].OneOf(kModels);
    if (IsFirearm(weapon.model)) {
        field.ExpectObject({"id",     "name",         "tag",       "model",      "fireRate",    "damage",
                            "range",  "spreadNormal", "spreadAim", "magazine",   "reserve",     "reloadTime",
                            "aimFOV", "pellets",      "force",     "scope",      "shellReload", "category",
                            "class",  "price",        "statPower", "statDamage", "statRange",   "statGrip"});
        weapon.gun = ReadGun(field);
        // The price key marks a weapon as sold in the store; with it, ReadStoreEntry asks for the
        // category, the class and the four bars too.
        if (field.Has("price")) weapon.store = ReadStoreEntry(field);
    } else {
        field.ExpectObject({"id", "name", "tag", "model"});
    }
    weapon.id = WholeNumber(field["id"], 0, WeaponDataLoader::kMaxWeaponID);
    weapon.name = field["name"].String(kMaxNameLength);
    weapon.tag = field["tag"].String(kMaxNameLength);
    return weapon;
}

/// The weapon a bad field belongs to, for the end of the error line: its ID and tag as far as they
/// can be read.
std::string WhoseField(const JsonField& item) {
    std::string who;
    // The wide range lets an ID that is itself out of bounds, say 99, still appear in the message,
    // while keeping the cast within int.
    if (const auto id = item.Optional("id"); id && !id->IsString() && !id->IsObject())
        who = engine::Log::Join("weapon ", static_cast<int>(id->Number(-1e9f, 1e9f)));
    if (const auto tag = item.Optional("tag"); tag && tag->IsString())
        who += (who.empty() ? "" : " ") + ("\"" + tag->String(kMaxNameLength) + "\"");
    return who.empty() ? who : " (" + who + ")";
}

// Adds the owner to an error from ReadWeapon, such as (weapon 3 "smg"). The inner try protects the
// first error: a failure in WhoseField leaves the suffix empty instead of replacing the message.
WeaponData ReadNamedWeapon(const JsonField& item) {
    try {
        return ReadWeapon(item);
    } catch (const engine::LevelFormatError& error) {
        std::string who;
        try {
            who = WhoseField(item);
        } catch (const engine::LevelFormatError&) {
            // an ID or tag too odd to name the weapon by: the path alone says where
        }
        throw engine::LevelFormatError(error.what() + who);
    }
}

std::vector<WeaponData> ReadTable(const JsonField& root) {
    root.ExpectObject({"weapons"});
    const JsonField list = root["weapons"];
    std::vector<WeaponData> weapons;
    std::set<int> ids;
    std::set<std::string> tags;
    for (const JsonField& item : list.Items(WeaponDataLoader::kMaxWeaponID + 1)) {
        weapons.push_back(ReadNamedWeapon(item));
        if (!ids.insert(weapons.back().id).second) item["id"].Fail("this weapon ID is taken already");
        // The tag is the weapon's ownership key: two weapons with one tag would be bought together.
        if (!tags.insert(weapons.back().tag).second)
            item["tag"].Fail(engine::Log::Join("this tag is taken already (weapon ", weapons.back().id, ")"));
    }
    // An empty list is refused here too, on ID 0.
    for (int required : {0, kKnifeID, kDetonatorID})
        if (!ids.contains(required)) list.Fail(engine::Log::Join("weapon ID ", required, " is missing"));
    return weapons;
}

}  // namespace

WeaponLoadResult WeaponDataLoader::Parse(std::string_view text, std::string_view sourceName) {
    WeaponLoadResult result;
    // The list is assigned after ReadTable has returned, so a table that fails part of the way
    // leaves weapons empty.
    result.error = engine::ReadJsonDocument(text, sourceName, kMaxBytes, kMaxDepth,
                                            [&](const JsonField& root) { result.weapons = ReadTable(root); });
    return result;
}

WeaponLoadResult WeaponDataLoader::Load(const std::string& path) {
    const engine::DataFileText file = engine::ReadDataFile(path, kMaxBytes);
    if (!file.text) return {{}, file.error};
    return Parse(*file.text, std::filesystem::path(path).filename().string());
}
