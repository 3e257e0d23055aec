/*
 * Chooses a thread count from the cores this process may use and puts it in the environment on
 * Linux, unless one is there already.
 */
#include "platform/window/raster_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace platform {
namespace {

constexpr const char* kVariable = "LP_NUM_THREADS";
// The most the rasteriser takes.
constexpr int kMostThreads = 16;

int usableCores() {
#if defined(__linux__)
    // The affinity mask can allow fewer cores than the machine has.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    // May be 0 when unknown; the clamp below then counts it as 1.
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

// 6 cores give 12 threads; 12 cores are cut to 8 and give 16.
int softwareRasterThreadsFor(int cores) { return std::clamp(cores, 1, kMostThreads / 2) * 2; }

void adviseSoftwareRasterThreads() {
#if defined(__linux__)
    if (std::getenv(kVariable) != nullptr) return;
    setenv(kVariable, std::to_string(softwareRasterThreadsFor(usableCores())).c_str(), 0);
#endif
}

}  // namespace platform
