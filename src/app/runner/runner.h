#pragma once
// The moonfang program: reads its command line, sets up the engine, the store and the
// random source, and plays the game in a window, runs a scenario headless, or plays the
// menu demo with what happens shown as it happens. Returns the process's exit code.

#include "app/runner/options.h"

#include <iosfwd>
#include <span>
#include <string_view>

namespace app {

enum ExitCode { kExitPassed = 0, kExitFailed = 1, kExitUsage = 2 };

int runProgram(const ProgramOptions& options, std::ostream& out, std::ostream& err);
int runCommandLine(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace app
