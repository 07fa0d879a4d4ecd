// Feeds arbitrary text to the bot-name pool reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/tdm/BotNameLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BotNameLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "bot_names.json");
    return 0;
}
