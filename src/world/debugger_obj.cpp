/*
 * Passes the text it is given on to the information log.
 */
#include "world/debugger_obj.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"

namespace game {

// The words are an argument, not the format, so braces in them print as they are.
void DebuggerObj::Print(const std::string& words) { platform::log::info("{}", words); }

void DebuggerObj::registerType(platform::Registry& registry) {
    registry.component<DebuggerObj>("DebuggerObj").op("Print", &DebuggerObj::Print);
}

}  // namespace game
