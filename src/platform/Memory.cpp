#include "platform/Memory.hpp"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void reuseLargeBuffers() {
#ifdef __GLIBC__
    constexpr int LARGEST_REUSED_BYTES = 64 << 20;
    constexpr int MOST_KEPT_BYTES = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGEST_REUSED_BYTES);
    mallopt(M_TRIM_THRESHOLD, MOST_KEPT_BYTES);
    // Pictures are decoded on other threads and uploaded on the main one. Each thread's heap of its own would keep
    // the buffers that it freed apart, where the main thread cannot reuse them.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace platform
