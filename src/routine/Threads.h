#pragma once

#include <algorithm>
#include <cstdint>
#include <thread>

// How many threads count `work` items: one for less than `alone` (a small
// job is quicker without the others), else every core; always one in a
// build without threads (the page's worker).
inline unsigned CountingThreads(std::uint64_t work, std::uint64_t alone) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)work;
    (void)alone;
    return 1;
#else
    return work < alone ? 1 : std::max(std::thread::hardware_concurrency(), 1u);
#endif
}
