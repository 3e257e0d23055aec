/*
 * Takes a parsed command line to its mode and returns the exit code. The scenario and the demo
 * share one headless path, which loads the script, seeds the random source, opens a store, picks
 * graphics and audio, and then runs the engine in an inner block. Store, graphics and audio are
 * set up before the engine and outlast it. If no window can be had for playing, the program falls
 * back to the demo.
 */
#include "app/runner/runner.h"

#include "app/desktop/desktop_player.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/watched_window.h"
#include "app/desktop/graphics_session.h"
#include "app/game_registry.h"
#include "app/scenario/scenario.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/render/graphics_device.h"
#include "platform/ui/screen.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/services/random.h"
#include "platform/store/store.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// A store file in a fresh folder of its own, removed with everything in it afterwards.
class TemporaryStoreFolder {
public:
    TemporaryStoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "moonfang-run-XXXXXX").string();
        // mkdtemp creates the folder and replaces the six X characters in place, so pattern then
        // holds the real path. On failure folder_ stays empty, which made() reports and the
        // destructor takes as nothing to remove.
        if (mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~TemporaryStoreFolder() {
        std::error_code ec;
        // The error_code form reports a failed removal through ec instead of throwing
        // filesystem_error from a destructor, which could end the program while another exception
        // is passing through.
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }
    TemporaryStoreFolder(const TemporaryStoreFolder&) = delete;
    TemporaryStoreFolder& operator=(const TemporaryStoreFolder&) = delete;

    bool made() const { return !folder_.empty(); }
    std::string storePath() const { return (folder_ / "store.db").string(); }

private:
    fs::path folder_;
};

// Makes the store current for as long as it lives.
class CurrentStore {
public:
    explicit CurrentStore(std::unique_ptr<platform::Store> store) : store_(std::move(store)) {
        platform::Store::setCurrent(store_.get());
    }
    // Runs before store_ is destroyed, so the current pointer is cleared while the store still
    // exists.
    ~CurrentStore() { platform::Store::setCurrent(nullptr); }
    CurrentStore(const CurrentStore&) = delete;
    CurrentStore& operator=(const CurrentStore&) = delete;

private:
    std::unique_ptr<platform::Store> store_;
};

// Looks at the start of the step's source text, so a hidden window can be opened before the run
// for a script that will want one.
bool scenarioTakesScreenshots(const Scenario& scenario) {
    for (const auto& step : scenario.steps())
        if (step.source.rfind("screenshot", 0) == 0) return true;
    return false;
}

// Searches from the newest line back, since callers ask just after something failed. If no error
// was logged, the fallback text points the reader to the warnings instead.
std::string lastLoggedError() {
    const auto lines = platform::Log::lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->level == platform::LogLevel::Error) return it->text;
    return "the warnings above say more";
}

// Runs one script from loading to exit code. Problems met before the script starts mostly return
// kExitUsage; once it has run, failures are gathered in flags so that the later checks, the
// screenshot and the shutdown still happen.
int runHeadless(const ProgramOptions& options, const std::string& scenarioPath, bool echo, std::ostream& out,
                std::ostream& err) {
    const Scenario scenario = Scenario::load(scenarioPath);
    if (!scenario.ok()) {
        scenario.printErrors(err);
        err << "scenario not run: " << scenario.errors().size()
            << (scenario.errors().size() == 1 ? " error\n" : " errors\n");
        return kExitUsage;
    }

    // Kept in a variable even when drawn from the system, so that a failed run can print it for
    // repeating.
    const std::uint64_t seed = options.seed ? *options.seed : platform::Random::systemSeed();
    platform::Random::global().reseed(seed);

    // Declared before the store's holder, so it is destroyed after it: the store is gone by the
    // time its folder is deleted. The folder is made even when --store is given, and is then left
    // unused.
    TemporaryStoreFolder temporary;
    std::string storePath;
    if (options.store) {
        storePath = *options.store;
    } else {
        if (!temporary.made()) {
            err << "moonfang: cannot make a temporary folder for the store\n";
            return kExitUsage;
        }
        storePath = temporary.storePath();
    }
    auto store = platform::Store::open(storePath);
    if (!store) {
        err << "moonfang: cannot open a store: " << lastLoggedError() << '\n';
        return kExitUsage;
    }
    // The store that opened may have another path than the one asked for. The run goes on with it
    // after printing the last logged error.
    if (store->path() != storePath)
        err << "moonfang: " << lastLoggedError() << '\n';
    CurrentStore current(std::move(store));

    const std::string contentRoot = options.content ? *options.content : platform::Content::defaultRoot();
    if (options.width && options.height) platform::Screen::setSize(*options.width, *options.height);
    // Screenshots need a GL context: a hidden window when there is a display. Without one
    // the screenshot lines fail and say why.
    std::unique_ptr<GraphicsSession> graphics;
    // Watching is pointless without a window, so failing to open one ends the run. For screenshots
    // the failure is just reported and the script still runs.
    if (options.watch) {
        platform::WindowOptions shown;
        if (options.width && options.height) {
            shown.width = *options.width;
            shown.height = *options.height;
        }
        std::string why;
        graphics = GraphicsSession::open(shown, contentRoot, why);
        if (!graphics) {
            err << "moonfang: no window to watch the scenario in: " << why << '\n';
            return kExitUsage;
        }
        // The drawable size replaces the size asked for, because the two can differ: on a display
        // scaled by two, a 1280x720 window may have 2560x1440 pixels to draw.
        const glm::ivec2 drawable = graphics->window().drawableSize();
        platform::Screen::setSize(drawable.x, drawable.y);
    } else if (options.screenshot || scenarioTakesScreenshots(scenario)) {
        platform::WindowOptions hidden;
        hidden.hidden = true;
        hidden.vsync = false;
        // Uses the Screen's size, already set from --size if given, so the picture matches the
        // layout the game sees.
        hidden.width = platform::Screen::width();
        hidden.height = platform::Screen::height();
        std::string why;
        graphics = GraphicsSession::open(hidden, contentRoot, why);
        if (!graphics) err << "moonfang: no renderer for screenshots: " << why << '\n';
    }

    ScenarioResult result;
    bool shotFailed = false;
    bool contentFailed = false;
    // The audio device is picked once, before the engine starts; without one that opens,
    // the run goes on silent.
    const bool audible = options.audio == platform::AudioBackend::OpenAl || (options.watch && !options.audioGiven);
    platform::AudioDevice::install(
        platform::makeAudioDevice(audible ? platform::AudioBackend::OpenAl : platform::AudioBackend::Simulated));
    // Outside the block below because the report is printed after the engine and the watched
    // window are gone.
    FrameTimes frameTimes;
    {
        // The fixed step moves game time by the same amount per frame however long the frame
        // takes. The block ends the engine's life before the audio device is closed.
        platform::Engine engine(std::make_unique<platform::FixedStepClock>(options.frameSeconds));
        if (!setUpEngine(engine, err)) return kExitUsage;
        if (audible) platform::AudioListener::followMainCamera(engine);
        if (options.content) engine.content().setRoot(*options.content);
        // A build list that cannot be read is reported but does not stop the run, as a script may
        // not depend on it.
        if (!engine.scenes().readBuildList()) err << "moonfang: " << lastLoggedError() << '\n';
        ScenarioOptions scenarioOptions;
        scenarioOptions.echo = echo;
        // Declared after the engine, so if the script throws, the window's hook is removed while
        // the engine still exists.
        std::optional<WatchedWindow> watched;
        if (options.watch) watched.emplace(engine, graphics->window(), frameTimes);
        result = runScenario(scenario, engine, out, scenarioOptions);
        // Stops the drawing before the final screenshot and the shutdown.
        watched.reset();
        // Scenes that failed to load fail the run even if all the script's expectations held.
        if (const std::size_t failed = engine.scenes().failedLoads()) {
            err << "moonfang: " << failed << (failed == 1 ? " scene" : " scenes")
                << " could not be loaded (the errors are above)\n";
            contentFailed = true;
        }
        // Must come before the shutdown, as the picture is drawn from the live engine.
        if (options.screenshot) {
            std::string why;
            if (platform::saveScreenshot(engine, *options.screenshot, why)) out << "screenshot " << *options.screenshot << '\n';
            else {
                err << "moonfang: no screenshot: " << why << '\n';
                shotFailed = true;
            }
        }
        engine.shutdown();
    }
    platform::AudioDevice::install(nullptr);  // closes the device
    if (options.watch && options.reportFrameTimes) out << frameTimes.report() << '\n';
    // Printed just for a failed run whose seed the user did not choose, since otherwise they
    // already know it.
    if (!result.ok() && !options.seed) out << "(random seed " << seed << "; repeat with --seed " << seed << ")\n";
    return result.ok() && !shotFailed && !contentFailed ? kExitPassed : kExitFailed;
}

// Runs the demo script with echo on. The Content object here serves to find the script's path
// under the chosen or default root; the engine has its own.
int runDemo(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
    const platform::Content content(options.content ? *options.content : platform::Content::defaultRoot());
    out << "Moonfang menu demo (headless)\n";
    return runHeadless(options, content.fullPath("demo/menu_demo.scn"), true, out, err);
}

}  // namespace

int runProgram(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
    if (options.content) {
        // Checked before the mode is looked at, so a wrong folder is an error even with --help.
        // With an error_code, a path that cannot be examined counts as no folder instead of
        // throwing.
        std::error_code ec;
        if (!fs::is_directory(*options.content, ec)) {
            err << "moonfang: no content folder at " << *options.content << '\n';
            return kExitUsage;
        }
    }
    switch (options.mode) {
    case ProgramOptions::Mode::Help: out << usageText(); return kExitPassed;
    case ProgramOptions::Mode::Scenario: return runHeadless(options, options.scenario, false, out, err);
    case ProgramOptions::Mode::Demo: return runDemo(options, out, err);
    // An empty problem text means a window is worth trying. A player that returns no code did not
    // open one, and then, as with a display problem, the reason is printed and the demo's exit
    // code becomes the program's.
    case ProgramOptions::Mode::Play: {
        const std::string problem = platform::Window::displayProblem();
        if (problem.empty())
            if (auto code = runDesktopPlayer(options, out, err)) return *code;
        err << "moonfang: " << (problem.empty() ? "the window did not open" : problem)
            << ", so the game cannot be played here. Headless, run a scenario with\n"
               "  moonfang --headless --scenario FILE\n"
               "or watch the menu demo with moonfang --demo (playing it now).\n";
        return runDemo(options, out, err);
    }
    }
    // All four modes return inside the switch, so this is reached only by a value outside the
    // enum.
    return kExitUsage;
}

int runCommandLine(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.ok()) {
        err << "moonfang: " << parsed.error << " (see moonfang --help)\n";
        return kExitUsage;
    }
    // Warnings and errors reach the person running the program, not only the memory log.
    const platform::LogEcho echo(err);
    // The echo is a named local so that it lives until the run has returned; a temporary would end
    // at once.
    return runProgram(parsed.options, out, err);
}

}  // namespace app
