/*
 * Gives running steps their view of the engine and of what has been logged since the run began.
 * The constructor notes how many journal and log lines exist, and the two SinceStart methods read
 * from those marks each time they are asked, without moving them, so later steps see the earlier
 * lines again. Anything a step needs but cannot have is reported as a LineFailure.
 */
#include "app/scenario/scenario_context.h"

#include "app/scenario/script_error.h"
#include "app/scenario/target.h"

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/log/journal.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/find_component.h"
#include "platform/store/store.h"

namespace app {

ScenarioContext::ScenarioContext(platform::Engine& engine, std::ostream& out)
    : engine(engine),
      out(out),
      journalStart_(platform::Journal::recorded()),
      logStart_(platform::Log::recorded()) {}

// Someone may have cleared the journal or log during the run; then all of it is new. A
// run that outgrew what they keep fails its line rather than miscount.
std::vector<std::string> ScenarioContext::journalSinceStart() const {
    // With a start mark of 40 and 5 lines recorded now, the journal must have been cleared, so
    // reading starts at 0.
    const std::uint64_t from = journalStart_ <= platform::Journal::recorded() ? journalStart_ : 0;
    std::vector<std::string> lines;
    if (!platform::Journal::linesSince(from, lines))
        throw LineFailure(fmt::format("the run has outgrown the journal's last {} lines", platform::Journal::kCapacity));
    return lines;
}

std::vector<platform::LogLine> ScenarioContext::logSinceStart() const {
    const std::uint64_t from = logStart_ <= platform::Log::recorded() ? logStart_ : 0;
    std::vector<platform::LogLine> lines;
    if (!platform::Log::linesSince(from, lines))
        throw LineFailure(fmt::format("the run has outgrown the log's last {} lines", platform::Log::kCapacity));
    return lines;
}

platform::ResolveContext ScenarioContext::resolveContext() const {
    platform::ResolveContext context(engine.registry(), &engine.content(), "scenario");
    // The lookups capture the engine's address and not this object, so the returned context
    // depends on the engine staying alive, not on the ScenarioContext that made it.
    platform::Engine* e = &engine;
    context.findObject = [e](std::string_view path) { return findObjectByPath(*e, path); };
    context.findComponentOfType = [e](std::string_view type) { return platform::findFirstOfType(*e, type); };
    return context;
}

platform::Store& ScenarioContext::store() const {
    // Asked for on each call and not kept, so a step gets the store that is current when it runs.
    platform::Store* store = platform::Store::current();
    if (!store) throw LineFailure("no store is open");
    return *store;
}

}  // namespace app
