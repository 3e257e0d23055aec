#pragma once
// Runs the moonfang program in this process, as its command line would, and keeps what it
// printed; and hides the display from the process while a test needs the headless path.

#include "app/runner/runner.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline ProgramRun runMoonfang(const std::vector<std::string>& args) {
    const std::vector<std::string_view> words(args.begin(), args.end());
    std::ostringstream out, err;
    ProgramRun run;
    run.exitCode = app::runCommandLine(words, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Hides the display from this process for as long as it lives.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace testing_support
