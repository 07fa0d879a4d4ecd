#include "game/tdm/BotNameLoader.h"

#include <filesystem>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/level/JsonField.h"

BotNameLoadResult BotNameLoader::Parse(std::string_view text, std::string_view sourceName) {
    BotNameLoadResult result;
    if (text.size() > kMaxBytes) {
        result.error = engine::Log::Join(sourceName, ": larger than ", kMaxBytes, " bytes");
        return result;
    }
    std::string why;
    const std::optional<nlohmann::json> document = engine::ParseJsonBounded(text, kMaxDepth, why);
    if (!document) {
        result.error = engine::Log::Join(sourceName, ": ", why);
        return result;
    }
    try {
        const engine::JsonField root(*document, "");
        root.ExpectObject({"names"});
        const std::vector<engine::JsonField> items = root["names"].Items(kMaxNames);
        if (items.empty()) root["names"].Fail("expected at least one name");
        for (const engine::JsonField& item : items) result.names.push_back(item.Name(kMaxNameLength));
    } catch (const engine::LevelFormatError& e) {
        result.names.clear();
        result.error = engine::Log::Join(sourceName, ": ", e.what());
    }
    return result;
}

BotNameLoadResult BotNameLoader::Load(const std::string& path) {
    const engine::DataFileText file = engine::ReadDataFile(path, kMaxBytes);
    if (!file.text) return {{}, file.error};
    return Parse(*file.text, std::filesystem::path(path).filename().string());
}
