/*
 * Returns the MOONFANG_VERSION macro as text; compilation stops without it.
 */
#include "platform/services/app_version.h"

#ifndef MOONFANG_VERSION
#error "the build stamps MOONFANG_VERSION on the engine layer"
#endif

namespace platform {

std::string appVersion() { return MOONFANG_VERSION; }

}  // namespace platform
