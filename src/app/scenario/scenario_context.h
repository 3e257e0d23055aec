#pragma once
// What a running scenario line sees: the engine, where printed output goes, and the log
// and journal lines written since the run began.

#include "platform/content/codec.h"
#include "platform/log/log.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Store;
}  // namespace platform

namespace app {

class ScenarioContext {
public:
    ScenarioContext(platform::Engine& engine, std::ostream& out);

    platform::Engine& engine;
    std::ostream& out;

    std::vector<std::string> journalSinceStart() const;
    std::vector<platform::LogLine> logSinceStart() const;

    // For reading values into fields and arguments: references resolve in the loaded scenes.
    platform::ResolveContext resolveContext() const;
    // The store the game uses; a LineFailure when there is none.
    platform::Store& store() const;

private:
    std::uint64_t journalStart_;
    std::uint64_t logStart_;
};

}  // namespace app
