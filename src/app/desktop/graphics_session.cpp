/*
 * Opens a window, makes the OpenGL device on its context and installs it for the whole process;
 * destroying the session undoes this in reverse.
 */
#include "app/desktop/graphics_session.h"

#include "app/desktop/advert_overlay.h"

#include "platform/log/log.h"
#include "platform/render/graphics_device.h"

namespace app {

GraphicsSession::~GraphicsSession() {
    platform::GraphicsDevice::install(nullptr);  // its GL objects go while the context lives
    window_.reset();
}

std::unique_ptr<GraphicsSession> GraphicsSession::open(const platform::WindowOptions& options,
                                                       const std::string& contentRoot, std::string& error) {
    const std::string problem = platform::Window::displayProblem();
    if (!problem.empty()) {
        error = problem;
        return nullptr;
    }
    // From here on, a failed step returns null and the session's destructor closes any window
    // already opened.
    std::unique_ptr<GraphicsSession> session(new GraphicsSession());
    session->window_ = platform::Window::open(options, error);
    if (!session->window_) return nullptr;
    // Counting first shows whether the renderer logged anything: with 4 lines before and 6 after,
    // the sixth becomes the reason, while with 4 after, the fixed text is used.
    const std::size_t logged = platform::Log::lines().size();
    auto device = platform::makeOpenGlDevice(contentRoot);
    if (!device) {
        const auto lines = platform::Log::lines();
        error = lines.size() > logged ? lines.back().text : "the renderer cannot start on this OpenGL context";
        return nullptr;
    }
    // Every frame it draws, screenshots too, shows the adverts over the game.
    device->setOverlaySource(advertOverlayParts);
    platform::GraphicsDevice::install(std::move(device));
    return session;
}

}  // namespace app
