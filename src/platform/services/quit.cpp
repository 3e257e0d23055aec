/*
 * Passes a quit request to the current engine and returns; with no engine, it only logs an error.
 */
#include "platform/services/quit.h"

#include "platform/log/log.h"
#include "platform/runtime/engine.h"

namespace platform {

void quitApplication() {
    if (Engine* engine = Engine::currentOrNull()) {
        engine->requestQuit();
    } else {
        log::error("Quit asked for with no engine running");
    }
}

}  // namespace platform
