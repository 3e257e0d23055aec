// The scenario parser: any script text is either a list of steps or malformed lines with
// their numbers; nothing else may come out of it.

#include "app/scenario/scenario.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto scenario = app::Scenario::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.scn");
    std::ostringstream errors;
    scenario.printErrors(errors);
    return 0;
}
