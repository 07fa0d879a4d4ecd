// Feeds arbitrary answers to the remote configuration's document check, with the game's kinds of
// value: switches, numbers, texts and entry lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/RemoteConfigClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using K = engine::RemoteValueKind;
    static const engine::RemoteConfigClient client(
        engine::RemoteConfigSettings{.schema = {{"allAds_off", K::Bool},
                                                {"showRewarded", K::Int},
                                                {"version", K::Text},
                                                {"cp_entries", K::Entries}}});
    std::string error;
    client.Check(std::string_view(reinterpret_cast<const char*>(data), size), "remote", error);
    return 0;
}
