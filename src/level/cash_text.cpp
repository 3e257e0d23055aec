/*
 * Formats a balance as whole digits, with "0" for infinity and NaN.
 */
#include "level/cash_text.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string cashText(float balance) {
    if (!std::isfinite(balance)) return "0";
    const double whole = std::trunc(static_cast<double>(balance));
    // A balance of -0.5 truncates to negative zero, which would print as "-0".
    return fmt::format("{:.0f}", whole == 0 ? 0.0 : whole);
}

}  // namespace game
