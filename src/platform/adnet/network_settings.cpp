/*
 * Decides which loads fill from a running total instead of chance, so the same settings give the
 * same sequence.
 */
#include "platform/adnet/network_settings.h"

#include <algorithm>
#include <cmath>

namespace platform::adnet {

bool loadFills(double fillRate, unsigned long long loadNumber) {
    const double rate = std::clamp(std::isnan(fillRate) ? 0.0 : fillRate, 0.0, 1.0);
    const double n = static_cast<double>(loadNumber);
    // At rate 0.5, load 0 compares floor(0.5) with floor(0) and misses; load 1 compares floor(1)
    // with floor(0.5) and fills.
    return std::floor((n + 1) * rate + 1e-9) > std::floor(n * rate + 1e-9);
}

}  // namespace platform::adnet
