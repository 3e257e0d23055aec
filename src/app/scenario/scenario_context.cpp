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
      journalStart_(platform::Journal::lines().size()),
      logStart_(platform::Log::lines().size()) {}

std::vector<std::string> ScenarioContext::journalSinceStart() const {
    auto lines = platform::Journal::lines();
    // Someone may have cleared the journal during the run; then all of it is new.
    const std::size_t from = journalStart_ <= lines.size() ? journalStart_ : 0;
    return {lines.begin() + std::ptrdiff_t(from), lines.end()};
}

std::vector<platform::LogLine> ScenarioContext::logSinceStart() const {
    auto lines = platform::Log::lines();
    const std::size_t from = logStart_ <= lines.size() ? logStart_ : 0;
    return {lines.begin() + std::ptrdiff_t(from), lines.end()};
}

platform::ResolveContext ScenarioContext::resolveContext() const {
    platform::ResolveContext context(engine.registry(), &engine.content(), "scenario");
    platform::Engine* e = &engine;
    context.findObject = [e](std::string_view path) { return findObjectByPath(*e, path); };
    context.findComponentOfType = [e](std::string_view type) { return platform::findFirstOfType(*e, type); };
    return context;
}

platform::Store& ScenarioContext::store() const {
    platform::Store* store = platform::Store::current();
    if (!store) throw LineFailure("no store is open");
    return *store;
}

}  // namespace app
