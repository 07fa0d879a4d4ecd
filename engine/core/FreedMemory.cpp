#include "engine/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void FreedMemory::KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 128 * 1024;
    // Fixed, so glibc no longer raises the bar each time a large block is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

void FreedMemory::ReturnNow() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void FreedMemory::ReturnNowAndThen() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kInterval) return;
    last_ = now;
    ReturnNow();
}

}  // namespace engine
