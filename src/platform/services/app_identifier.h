#pragma once
// The application's identifier on the app stores ("com.moonfang.wolfstory"): what the
// store page of this game is found by.

#include <string>

namespace platform {

std::string appIdentifier();

}  // namespace platform
