// Feeds arbitrary answers to the online leaderboard's entry reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/HttpLeaderboardSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::HttpLeaderboardSource::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                         64 * 1024, error);
    return 0;
}
