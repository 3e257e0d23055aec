/*
 * Turns the words of the command line into a ProgramOptions or one error message. A single pass
 * splits off an attached =value or fetches the next word as the value, and stores the result; the
 * small readers at the top accept a number only if it fills its whole word. Checks on combinations
 * wait until all words are read, so the order of the options does not matter to them. The first
 * fault found ends the parse.
 */
#include "app/runner/options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// Reads a length of time above zero. from_chars also accepts words such as "inf" and "nan", which
// the isfinite test turns away; comparing ptr with the end refuses trailing text, so "0.5s" fails
// although 0.5 was read.
bool readSeconds(std::string_view text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out) && out > 0;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3" is not a
// whole number to its end. The width may already be written when the height fails, so callers must
// ignore both on false.
bool readSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto whole = [](std::string_view t, int& out) {
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && ptr == t.data() + t.size() && out > 0 && out <= 16384;
    };
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

// Zero is a good seed. A minus sign is refused because from_chars takes none for an unsigned type,
// and a number too large for 64 bits comes back as an error code.
bool readSeed(std::string_view text, std::uint64_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::string usageText() {
    return "usage:\n"
           "  moonfang                           play the game in a window (without a display: the\n"
           "                                     headless menu demo)\n"
           "  moonfang --demo                    play the menu demo headless and show what happens\n"
           "  moonfang --headless --scenario FILE\n"
           "                                     run a scenario script against the game's content\n"
           "  moonfang --watch --scenario FILE   run it in a window, drawing every frame, to watch\n"
           "  moonfang --help                    show this text\n"
           "options:\n"
           "  --size WxH       the window's size (default 1280x720), or a headless run's screen\n"
           "                   (default 1920x1080)\n"
           "  --screenshot FILE  write the last frame as a PNG after the scenario, or when the\n"
           "                   window closes (headless, it needs a display or xvfb-run)\n"
           "  --frames N       close the window after N frames\n"
           "  --scene FILE     open this scene file of the content folder (demo/showcase.json)\n"
           "  --report-frame-times  print the median and 99th percentile frame time at the end\n"
           "                   (of the player's frames, or of a watched scenario's)\n"
           "  --store PATH     use this store file (default: the player's own store in the window;\n"
           "                   headless, a fresh one, removed afterwards)\n"
           "  --dt SECONDS     the headless clock's frame (default 1/60)\n"
           "  --seed N         seed the game's random numbers\n"
           "  --content DIR    read scenes and data from DIR instead of the built-in content\n"
           "  --audio DEVICE   openal (the sound card, or OpenAL Soft's configured output) or\n"
           "                   simulated (silent; the default headless, openal in the window)\n"
           "exit codes: 0 every expectation held, 1 some failed, 2 a bad command line or script\n";
}

ParsedOptions parseOptions(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    ProgramOptions& o = parsed.options;
    bool headless = false, demo = false, help = false, scenario = false;
    // Records the message and hands back a copy of the result, so a caller can stop parsing with a
    // single return.
    auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // "--size=800x600" becomes the option --size with the value 800x600. The split is at the
        // first equals sign, so "--store=a=b" keeps "a=b" as its path. Words with a single dash
        // are left whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const bool takesValue = arg == "--scenario" || arg == "--store" || arg == "--dt" || arg == "--seed" ||
                                arg == "--content" || arg == "--audio" || arg == "--screenshot" ||
                                arg == "--size" || arg == "--frames" || arg == "--scene";
        // Catches "--headless=1", which would otherwise pass as a plain --headless with its value
        // dropped.
        if (inlineValue && !takesValue) return fail("option " + std::string(arg) + " takes no value");
        std::string_view value;
        if (takesValue) {
            // The separate form takes the next word as it stands, dashes included, and moves i
            // past it so that it is not read again as an option. "--dt -1" thus reaches
            // readSeconds and gets the message about seconds.
            if (inlineValue) value = *inlineValue;
            else if (i + 1 < args.size()) value = args[++i];
            else return fail("option " + std::string(arg) + " needs a value");
            // Refuses "--store=" and a quoted empty word alike, so the branches below can count on
            // a value with at least one character.
            if (value.empty()) return fail("option " + std::string(arg) + " needs a value");
        }

        if (arg == "--headless") headless = true;
        else if (arg == "--watch") o.watch = true;
        else if (arg == "--demo") demo = true;
        else if (arg == "--help" || arg == "-h") help = true;
        else if (arg == "--scenario") {
            scenario = true;
            o.scenario = std::string(value);
        } else if (arg == "--store") o.store = std::string(value);
        else if (arg == "--content") o.content = std::string(value);
        else if (arg == "--audio") {
            if (!platform::parseAudioBackend(std::string(value).c_str(), o.audio))
                return fail("--audio is openal or simulated, not '" + std::string(value) + "'");
            // Remembered separately because Simulated is also the default: without the flag, an
            // explicit "--audio simulated" could not be told from no choice at all.
            o.audioGiven = true;
        } else if (arg == "--screenshot") {
            o.screenshot = std::string(value);
        } else if (arg == "--size") {
            // Read into locals first, so the options get both numbers or neither. The runner
            // relies on width and height being set together.
            int w = 0, h = 0;
            if (!readSize(value, w, h)) return fail("--size needs a width and height like 1280x720, not '" + std::string(value) + "'");
            o.width = w;
            o.height = h;
        } else if (arg == "--frames") {
            int n = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || ptr != value.data() + value.size() || n <= 0)
                return fail("--frames needs a whole number above 0, not '" + std::string(value) + "'");
            o.frames = n;
        } else if (arg == "--scene") {
            o.scene = std::string(value);
        } else if (arg == "--report-frame-times") {
            o.reportFrameTimes = true;
        }
        else if (arg == "--dt") {
            if (!readSeconds(value, o.frameSeconds))
                return fail("--dt needs a number of seconds above 0, not '" + std::string(value) + "'");
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!readSeed(value, seed)) return fail("--seed needs a whole number from 0 up, not '" + std::string(value) + "'");
            o.seed = seed;
        } else if (arg.rfind("-", 0) == 0) {
            return fail("unknown option '" + std::string(args[i]) + "'");
        } else {
            return fail("unexpected argument '" + std::string(arg) + "'");
        }
    }
    // Help wins over combinations that would be refused below, such as --help with a lone
    // --headless, but a bad word met in the loop has already failed.
    if (help) {
        o.mode = ProgramOptions::Mode::Help;
        return parsed;
    }
    // From here the combinations are checked in order, and the first that applies supplies the
    // message: --headless with --watch is reported as a conflict even when the scenario is missing
    // too.
    if (scenario && demo) return fail("--scenario and --demo cannot be used together");
    if (headless && o.watch) return fail("a scenario runs either --headless or --watch, not both");
    if (scenario && !headless && !o.watch) return fail("a scenario runs headless: add --headless (or --watch to see it)");
    if (headless && !scenario) return fail("--headless needs --scenario FILE");
    if (o.watch && !scenario) return fail("--watch needs --scenario FILE");
    // The checks above leave at most one of scenario and demo set; with neither, the game is
    // played.
    o.mode = scenario ? ProgramOptions::Mode::Scenario : demo ? ProgramOptions::Mode::Demo : ProgramOptions::Mode::Play;
    // The options that need the desktop player are refused elsewhere rather than ignored, except
    // that a watched scenario may report its frame times. If several were given, the message names
    // --frames first, then --scene: "--demo --scene a.json --frames 5" complains about --frames.
    if (o.mode != ProgramOptions::Mode::Play && (o.frames || (o.reportFrameTimes && !o.watch) || o.scene))
        return fail(std::string(o.frames ? "--frames" : o.scene ? "--scene" : "--report-frame-times") +
                    " is for the desktop player");
    return parsed;
}

}  // namespace app
