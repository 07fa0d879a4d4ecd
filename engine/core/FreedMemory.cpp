#include "engine/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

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
