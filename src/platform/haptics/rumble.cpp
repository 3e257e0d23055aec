/*
 * Forwards lookup and installation to RunService, handing over ownership of the installed Rumble.
 */
#include "platform/haptics/rumble.h"

#include "platform/base/run_service.h"

namespace platform {

Rumble* Rumble::current() { return RunService<Rumble>::get(); }

void Rumble::install(std::unique_ptr<Rumble> rumble) { RunService<Rumble>::install(std::move(rumble)); }

}  // namespace platform
