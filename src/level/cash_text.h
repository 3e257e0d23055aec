#pragma once
// Cash is kept as a float and shown truncated toward zero, in plain decimal digits.

#include <string>

namespace game {

std::string cashText(float balance);

}  // namespace game
