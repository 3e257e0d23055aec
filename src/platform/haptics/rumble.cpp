#include "platform/haptics/rumble.h"

namespace platform {
namespace {

std::unique_ptr<Rumble>& slot() {
    static std::unique_ptr<Rumble> rumble;
    return rumble;
}

}  // namespace

Rumble* Rumble::current() { return slot().get(); }

void Rumble::install(std::unique_ptr<Rumble> rumble) { slot() = std::move(rumble); }

}  // namespace platform
