// Feeds arbitrary text to the input bindings reader, which players may edit by hand.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    engine::InputBindings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "input.json");
    return 0;
}
