// Feeds arbitrary text to the typed campaign reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/story/CampaignLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CampaignLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "campaign.json", 5);
    return 0;
}
