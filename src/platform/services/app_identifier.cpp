/*
 * Returns a compiled-in constant as a new string on each call.
 */
#include "platform/services/app_identifier.h"

namespace platform {

std::string appIdentifier() { return "com.moonfang.wolfstory"; }

}  // namespace platform
