#pragma once
// The moonfang program's command line:
//   moonfang [--size WxH] [--scene FILE] [--frames N] [--report-frame-times] [--screenshot FILE] ...
//                                  the desktop player (the headless menu demo without a display)
//   moonfang --demo [--dt SECONDS] [--seed N] [--content DIR] [--store PATH] [--audio openal|simulated]
//   moonfang --headless --scenario FILE [--screenshot FILE] [--store PATH] [--dt SECONDS] [--seed N] ...
//   moonfang --watch --scenario FILE [--size WxH] [--report-frame-times] ...
//                                  the same run drawn in a window, a frame per displayed frame
//   moonfang --help

#include "platform/audio/audio_device.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct ProgramOptions {
    enum class Mode { Play, Demo, Scenario, Help };
    Mode mode = Mode::Play;
    std::string scenario;
    std::optional<std::string> store;
    double frameSeconds = 1.0 / 60.0;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> content;
    // Headless runs are silent unless --audio openal asks for the real device.
    platform::AudioBackend audio = platform::AudioBackend::Simulated;
    bool audioGiven = false;  // the desktop player plays through OpenAL unless told otherwise
    // A PNG of the last frame, after the scenario (or when the player closes).
    std::optional<std::string> screenshot;
    // The Screen's size: the window's in the desktop player, the picture's headless.
    std::optional<int> width, height;
    // The desktop player: close after this many frames, and report the frame times.
    std::optional<int> frames;
    // The desktop player: open this scene file (under the content folder) instead of the
    // build list's first scene.
    std::optional<std::string> scene;
    bool reportFrameTimes = false;
    // A scenario drawn in a visible window as it runs, so a person can watch it play.
    bool watch = false;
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
