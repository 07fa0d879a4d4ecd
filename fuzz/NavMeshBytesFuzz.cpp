// Feeds arbitrary bytes to the navigation cache reader: a damaged cache file must be refused (and
// rebuilt by the caller), never trusted.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    if (auto mesh = engine::NavMesh::FromBytes(std::span<const std::uint8_t>(data, size)))
        (void)mesh->CalculatePath({0, 0, 0}, {5, 0, 5});
    return 0;
}
