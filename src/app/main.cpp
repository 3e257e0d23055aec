// moonfang: the game's program — the desktop player in a window, or headless: a scenario
// script (--headless --scenario FILE) or the menu demo.

#include "app/runner/runner.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        return app::runCommandLine(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "moonfang: the run stopped: " << e.what() << '\n';
        return app::kExitFailed;
    }
}
