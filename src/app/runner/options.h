#pragma once
// The moonfang program's command line:
//   moonfang [--demo] [--dt SECONDS] [--seed N] [--content DIR] [--store PATH] [--audio openal|simulated]
//   moonfang --headless --scenario FILE [--store PATH] [--dt SECONDS] [--seed N] [--content DIR] [--audio ...]
//   moonfang --help

#include "platform/audio/audio_device.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct ProgramOptions {
    enum class Mode { Demo, Scenario, Help };
    Mode mode = Mode::Demo;
    std::string scenario;
    std::optional<std::string> store;
    double frameSeconds = 1.0 / 60.0;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> content;
    // Headless runs are silent unless --audio openal asks for the real device.
    platform::AudioBackend audio = platform::AudioBackend::Simulated;
};

struct ParsedOptions {
    ProgramOptions options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// The words after the program's name.
ParsedOptions parseOptions(std::span<const std::string_view> args);

std::string usageText();

}  // namespace app
