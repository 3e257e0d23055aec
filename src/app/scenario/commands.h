#pragma once
// The scenario commands: one entry each, with its usage and a parser that checks the
// line's words and returns what the line does when it runs. A command that later work
// will serve has no parser yet; naming it is a "not available yet" error.

#include "app/scenario/scenario_context.h"
#include "app/scenario/tokens.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace app {

using StepAction = std::function<void(ScenarioContext&)>;

struct CommandSpec {
    std::string_view name;   // one or two words: "scene", "expect field"
    std::string_view usage;  // for error messages and docs
    bool expectation;        // counts towards "passed" when it holds
    // The words after the name; throws ScriptSyntaxError for a malformed line.
    StepAction (*parse)(std::span<const Token> args);
};

const std::vector<CommandSpec>& commandTable();

}  // namespace app
