#pragma once
// A scenario script: one command a line, checked in full before anything runs, then run
// against an engine whose registry and build list are ready. A line that cannot be
// carried out, or whose expectation does not hold, fails and the script goes on.

#include "app/scenario/commands.h"

#include <iosfwd>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

namespace app {

struct ScenarioError {
    int line = 0;  // 0: the file as a whole
    std::string message;
};

struct ScenarioStep {
    int line = 0;
    std::string source;  // the command as written, without its comment
    bool expectation = false;
    StepAction action;
};

class Scenario {
public:
    static Scenario parse(std::string_view text, std::string name = "scenario");
    // A script is a regular file of at most this many bytes.
    static constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;
    static Scenario load(const std::string& path);

    const std::string& name() const { return name_; }
    bool ok() const { return errors_.empty(); }
    const std::vector<ScenarioError>& errors() const { return errors_; }
    const std::vector<ScenarioStep>& steps() const { return steps_; }

    // "name:line: error: message", one a line.
    void printErrors(std::ostream& out) const;

private:
    std::string name_;
    std::vector<ScenarioError> errors_;
    std::vector<ScenarioStep> steps_;
};

struct ScenarioResult {
    int passed = 0;
    int failed = 0;
    bool ran = false;  // false when the script was malformed and nothing ran
    bool ok() const { return ran && failed == 0; }
};

struct ScenarioOptions {
    // Print each line as it runs and the log and journal lines it caused.
    bool echo = false;
};

// Runs every line in order and ends with "N passed, N failed". A malformed script prints
// its errors and does not run at all.
ScenarioResult runScenario(const Scenario& scenario, platform::Engine& engine, std::ostream& out,
                           ScenarioOptions options = {});

}  // namespace app
