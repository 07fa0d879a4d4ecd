// Feeds arbitrary text to the voice captions reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/cutscenes/CaptionsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaptionsLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "captions.json");
    return 0;
}
