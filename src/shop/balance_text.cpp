/*
 * Turns a cash amount into text; non-finite input gives "0" and negative zero loses its sign.
 */
#include "shop/balance_text.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string balanceText(float balance) {
    if (!std::isfinite(balance)) return "0";
    if (std::trunc(balance) == balance) return fmt::format("{:.0f}", balance == 0 ? 0.0f : balance);
    return fmt::format("{}", balance);
}

}  // namespace game
