#pragma once
// The version text of the installed build ("1.0.0"), as the build stamps it.

#include <string>

namespace platform {

std::string appVersion();

}  // namespace platform
