/*
 * Turns JSON text into companion records, checking each field's type and range as it is read. Load
 * fetches the text and hands it to Parse, which walks the list through ReadCompanion and its
 * helpers for stats and look. The caller gets either a full list with an empty error or an error
 * with an empty list, so testing the result is enough.
 */
#include "game/menu/CompanionDataLoader.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/DataFile.h"
#include "engine/level/JsonField.h"

namespace {

// Maps the spelling in the data to the enum; a new kind of headgear needs an entry here and a
// larger array size.
constexpr std::array<std::pair<std::string_view, CompanionInfo::Headgear>, 6> kHeadgear{{
    {"ponytail", CompanionInfo::Headgear::Ponytail},
    {"beret", CompanionInfo::Headgear::Beret},
    {"helmet", CompanionInfo::Headgear::Helmet},
    {"cap", CompanionInfo::Headgear::Cap},
    {"hood", CompanionInfo::Headgear::Hood},
    {"bun", CompanionInfo::Headgear::Bun},
}};

void ReadStats(const engine::JsonField& stats, CompanionInfo& c) {
    stats.ExpectObject({"health", "damage", "fireRate", "accuracy"});
    c.health = stats["health"].Number(0, 1);
    c.damage = stats["damage"].Number(0, 1);
    c.fireRate = stats["fireRate"].Number(0, 1);
    c.accuracy = stats["accuracy"].Number(0, 1);
}

void ReadLook(const engine::JsonField& look, CompanionInfo& c) {
    look.ExpectObject({"uniform", "gear", "skin", "hair", "headgear", "build"});
    c.uniform = look["uniform"].Vec3(0, 1);
    c.gear = look["gear"].Vec3(0, 1);
    c.skin = look["skin"].Vec3(0, 1);
    c.hair = look["hair"].Vec3(0, 1);
    c.headgear = look["headgear"].OneOf(kHeadgear);
    c.build = look["build"].Number(0.9f, 1.1f);
}

CompanionInfo ReadCompanion(const engine::JsonField& item) {
    item.ExpectObject({"name", "side", "price", "unlockKey", "stats", "look"});
    CompanionInfo c;
    c.name = item["name"].String(CompanionDataLoader::kMaxNameLength);
    // The length limit alone would let an empty name through, so that case is refused separately.
    if (c.name.empty()) item["name"].Fail("expected a name");
    c.side = item["side"].String(24);
    // The price is read as a float, which holds whole numbers exactly up to 16,777,216, well above
    // kMaxPrice, so the cast below loses nothing.
    const float price = item["price"].Number(0, CompanionDataLoader::kMaxPrice);
    // 250 equals its floor and passes; 250.5 has floor 250 and is refused.
    if (price != std::floor(price)) item["price"].Fail("expected a whole number of coins");
    c.price = static_cast<int>(price);
    c.unlockKey = item["unlockKey"].Name(32);
    ReadStats(item["stats"], c);
    ReadLook(item["look"], c);
    return c;
}

}  // namespace

CompanionLoadResult CompanionDataLoader::Parse(std::string_view text, std::string_view sourceName) {
    CompanionLoadResult result;
    result.error =
        engine::ReadJsonDocument(text, sourceName, kMaxBytes, kMaxDepth, [&](const engine::JsonField& root) {
            root.ExpectObject({"companions"});
            const std::vector<engine::JsonField> items = root["companions"].Items(kMaxCompanions);
            // Items is given the upper limit only, so the lower one is checked here.
            if (items.size() < kMinCompanions) root["companions"].Fail("expected at least four companions");
            for (const engine::JsonField& item : items) result.companions.push_back(ReadCompanion(item));
        });
    // An error in the third entry can come after two were added; clearing keeps a partial list
    // from reaching the caller.
    if (!result) result.companions.clear();
    return result;
}

CompanionLoadResult CompanionDataLoader::Load(const std::string& path) {
    const engine::DataFileText file = engine::ReadDataFile(path, kMaxBytes);
    // A failed read returns its own error with no companions, and Parse is not reached.
    if (!file.text) return {{}, file.error};
    // Messages carry the bare file name, so assets/data/companions.json is reported as
    // companions.json.
    return Parse(*file.text, std::filesystem::path(path).filename().string());
}
