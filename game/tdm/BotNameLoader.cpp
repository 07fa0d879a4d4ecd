/*
 * Reads and checks a list of names through the engine's JSON reader, within limits on size, depth,
 * count and length. Load hands Parse to the file loader, so a file's text goes through the same
 * checks as text passed in directly.
 */
#include "game/tdm/BotNameLoader.h"

#include "engine/core/DataFile.h"
#include "engine/level/JsonField.h"

BotNameLoadResult BotNameLoader::Parse(std::string_view text, std::string_view sourceName) {
    BotNameLoadResult result;
    result.error =
        engine::ReadJsonDocument(text, sourceName, kMaxBytes, kMaxDepth, [&](const engine::JsonField& root) {
            root.ExpectObject({"names"});
            const std::vector<engine::JsonField> items = root["names"].Items(kMaxNames);
            // kMaxNames limits the list only from above, so an empty one is refused here.
            if (items.empty()) root["names"].Fail("expected at least one name");
            for (const engine::JsonField& item : items) result.names.push_back(item.Name(kMaxNameLength));
        });
    // Names are collected one by one, so a bad entry can leave earlier ones behind. Clearing them
    // means a failed result carries no partial list.
    if (!result) result.names.clear();
    return result;
}

BotNameLoadResult BotNameLoader::Load(const std::string& path) {
    return engine::LoadDataFile<BotNameLoadResult>(path, kMaxBytes, Parse);
}
