#pragma once
// WebRequests: the run's downloads, moved on once a frame by the engine that is running
// (its render phase, so they go on while the game is paused) and never waited for on the
// main thread. Picture downloads (bytes and textures) run at most kMostPicturesInFlight
// at a time; the others wait in the order they were asked for. Texts go at once.

#include "platform/net/http_client.h"
#include "platform/net/web_request.h"
#include "platform/runtime/frame_binding.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace platform {

inline constexpr std::size_t kMostPicturesInFlight = 8;

class WebRequests {
public:
    WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    static WebRequests& current();

    void start(std::shared_ptr<WebRequestState> request);
    // Drops a request that is waiting or running; it never finishes.
    void cancel(WebRequestState& request);
    // Moves every transfer on and finishes the ones that are done.
    void poll();

    std::size_t picturesInFlight() const { return picturesInFlight_; }
    std::size_t picturesWaiting() const { return waiting_.size(); }

private:
    void send(std::shared_ptr<WebRequestState> request);
    void finish(WebRequestState& request, const HttpResponse& response);

    HttpClient http_;
    FrameBinding binding_;
    std::deque<std::shared_ptr<WebRequestState>> waiting_;
    std::size_t picturesInFlight_ = 0;
};

}  // namespace platform
