/*
 * Runs one windowed session from the program options to an exit code. Set-up goes from the window
 * and its graphics device through the random seed, log, store and audio to the engine and its
 * first scene. Each turn of the loop passes window events to the screen size, the input and the
 * focus pause, then runs the engine's frame and swaps the picture. Teardown ends the engine first
 * and clears the process-wide services after it.
 */
#include "app/desktop/desktop_player.h"

#include "app/desktop/advert_overlay.h"
#include "app/desktop/focus_pause.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/graphics_session.h"
#include "app/desktop/player_frame.h"
#include "app/game_registry.h"
#include "app/runner/runner.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/content/content.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/graphics_device.h"
#include "platform/ui/screen.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/services/open_url.h"
#include "platform/services/random.h"
#include "platform/store/store.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>

namespace app {
namespace {

// A scene named by its file on disk (content/demo/animals.json from the checkout) as the
// content folder names it (demo/animals.json); a name that is no such file stays as it is.
std::string contentPathOf(const std::string& scene, const std::string& contentRoot) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(scene, error)) return scene;
    const auto file = std::filesystem::weakly_canonical(scene, error);
    const auto root = std::filesystem::weakly_canonical(contentRoot, error);
    if (error) return scene;
    const auto inside = file.lexically_relative(root);
    // With the root /g/content, the file /g/content/demo/a.json becomes demo/a.json. A file at
    // /g/other/a.json becomes ../other/a.json, which lies outside the root, so the name is
    // returned as it was given.
    if (inside.empty() || *inside.begin() == "..") return scene;
    return inside.generic_string();
}

}  // namespace

std::optional<int> runDesktopPlayer(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
    const std::string contentRoot = options.content ? *options.content : platform::Content::defaultRoot();
    platform::WindowOptions windowOptions;
    if (options.width) windowOptions.width = *options.width;
    if (options.height) windowOptions.height = *options.height;
    std::string error;
    auto session = GraphicsSession::open(windowOptions, contentRoot, error);
    if (!session) {
        err << "moonfang: no window: " << error << '\n';
        return std::nullopt;
    }
    platform::Window& window = session->window();
    const glm::ivec2 drawable = window.drawableSize();
    platform::Screen::setSize(drawable.x, drawable.y);

    // Seeded before the engine exists, so that whatever scene loading draws from the global
    // generator already follows from a given seed.
    platform::Random::global().reseed(options.seed ? *options.seed : platform::Random::systemSeed());
    // The player's log goes beside the store: moonfang.log in the data folder.
    const std::string storePath = options.store ? *options.store : platform::Store::defaultPath();
    const std::string logPath = (std::filesystem::path(storePath).parent_path() / "moonfang.log").string();
    // A log file that cannot be opened costs only a message and the run goes on; a store that
    // cannot be opened ends it.
    if (!platform::Log::echoToFile(logPath)) err << "moonfang: no log file at " << logPath << '\n';
    auto store = platform::Store::open(storePath);
    if (!store) {
        err << "moonfang: cannot open the store at " << storePath << '\n';
        return kExitUsage;
    }
    // The current store is a bare pointer into the local owner, so it has to be cleared before
    // this function returns.
    platform::Store::setCurrent(store.get());

    platform::AudioDevice::install(platform::makeAudioDevice(options.audioGiven ? options.audio : platform::AudioBackend::OpenAl));
    // A person at the desktop gets the outside pages opened in their browser.
    platform::installUrlOpener(std::make_unique<platform::SystemUrlOpener>());
    FrameTimes frameTimes;
    int exitCode = kExitPassed;
    {
        // The engine lives only inside this block, so it is shut down and destroyed while the
        // audio device, the store and the window are still in place.
        platform::Engine engine(std::make_unique<platform::RealClock>());
        const bool typesRegistered = setUpEngine(engine, err);
        platform::AudioListener::followMainCamera(engine);
        engine.content().setRoot(contentRoot);
        if (!typesRegistered) {
            exitCode = kExitUsage;
        } else if (!engine.scenes().readBuildList()) {
            err << "moonfang: the build list cannot be read (see the log, " << logPath << ")\n";
            exitCode = kExitUsage;
        } else {
            platform::GraphicsDevice& device = *platform::GraphicsDevice::current();
            // The size is read again at each drawing, so a resize handled earlier in the loop
            // already applies to the same frame.
            const int hook = engine.addPhaseHook(platform::FramePhase::Render, [&] {
                device.drawFrame(engine, platform::Screen::width(), platform::Screen::height());
            });
            if (options.scene) {
                if (!engine.scenes().loadSceneNow(contentPathOf(*options.scene, engine.content().root()))) {
                    err << "moonfang: the scene " << *options.scene << " cannot be opened (see the log, " << logPath << ")\n";
                    exitCode = kExitUsage;
                }
            } else {
                engine.scenes().loadScene(0);
            }
            platform::Input::reset();
            // Presses reach the adverts first; what an advert takes never reaches the game.
            platform::Input::setPressFilter(pressAdvertOverlay);
            FocusPause focus;
            // An exit code set by a failed scene load skips the loop altogether. A limit of 3 runs
            // frames 0, 1 and 2; without a limit, only the window closing or the game quitting
            // ends the loop.
            for (int frame = 0; exitCode == kExitPassed && (!options.frames || frame < *options.frames); ++frame) {
                const auto started = std::chrono::steady_clock::now();
                // Input begins its new frame before the window's events are pumped, and the engine
                // runs after both.
                platform::Input::beginFrame();
                const platform::WindowEvents events = window.pumpEvents();
                // Closing the window ends the loop before another frame is run, whereas a quit
                // asked for by the game takes effect after its frame has been swapped and timed.
                if (events.quit) break;
                if (events.resized) {
                    const glm::ivec2 size = window.drawableSize();
                    platform::Screen::setSize(size.x, size.y);
                }
                if (events.focusLost) focus.focusLost(engine);
                if (events.focusGained) focus.focusGained();
                runPlayerFrame(engine);
                window.swapBuffers();
                // The time covers event handling, the engine's frame and the swap, so any waiting
                // inside the swap counts too.
                frameTimes.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
                if (engine.quitRequested()) break;
            }
            // Taken before the engine shuts down, because the picture is made from the engine. A
            // failure here changes the exit code.
            if (options.screenshot) {
                std::string shotError;
                if (platform::saveScreenshot(engine, *options.screenshot, shotError)) out << "screenshot " << *options.screenshot << '\n';
                else {
                    err << "moonfang: no screenshot: " << shotError << '\n';
                    exitCode = kExitFailed;
                }
            }
            platform::Input::setPressFilter(nullptr);
            // The hook holds this branch's locals by reference, so it must go before they leave
            // scope.
            engine.removePhaseHook(hook);
        }
        engine.shutdown();
    }
    platform::AudioDevice::install(nullptr);
    platform::installUrlOpener(nullptr);
    platform::Store::setCurrent(nullptr);
    if (options.reportFrameTimes) out << frameTimes.report() << '\n';
    return exitCode;
}

}  // namespace app
