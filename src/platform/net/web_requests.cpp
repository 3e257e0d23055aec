/*
 * Runs downloads under a cap on simultaneous pictures. A request goes straight to the HTTP client
 * or, when the cap is reached, into a queue that poll() empties as slots come free. send() takes a
 * picture's slot, and finish() or cancel() gives it back.
 */
#include "platform/net/web_requests.h"

#include "platform/media/picture_limits.h"
#include "platform/media/still_image.h"

#include <algorithm>

namespace platform {
namespace {

// Raw bytes count as pictures, so they share the slots and the body limit of textures.
bool isPicture(WebRequestKind kind) { return kind != WebRequestKind::Text; }

}  // namespace

WebRequests::WebRequests() : binding_([this](Engine&) { poll(); }) {}

WebRequests& WebRequests::current() {
    static WebRequests run;
    return run;
}

void WebRequests::start(std::shared_ptr<WebRequestState> request) {
    binding_.follow();
    if (isPicture(request->kind) && picturesInFlight_ >= kMostPicturesInFlight) {
        waiting_.push_back(std::move(request));
        return;
    }
    send(std::move(request));
}

void WebRequests::send(std::shared_ptr<WebRequestState> request) {
    HttpRequest r;
    r.url = request->url;
    r.timeoutMilliseconds = kWebRequestTimeoutMilliseconds;
    r.maxBodyBytes = isPicture(request->kind) ? kLargestPictureBytes : kLongestText;
    if (isPicture(request->kind)) ++picturesInFlight_;
    // The transfer keeps the request only weakly: a dropped request is forgotten.
    std::weak_ptr<WebRequestState> weak = request;
    // The callback runs only from a later poll(), so the id is stored before finish() sets it back
    // to 0.
    request->transfer = http_.send(std::move(r), [this, weak](const HttpResponse& response) {
        if (auto live = weak.lock()) finish(*live, response);
    });
}

void WebRequests::cancel(WebRequestState& request) {
    if (request.done || request.cancelled) return;
    request.cancelled = true;
    const auto queued = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.get() == &request; });
    // A queued request has no transfer and holds no slot yet, so leaving the queue is enough.
    if (queued != waiting_.end()) {
        waiting_.erase(queued);
        return;
    }
    http_.cancel(request.transfer);
    if (isPicture(request.kind)) --picturesInFlight_;
}

void WebRequests::poll() {
    http_.poll();
    // Slots freed by the transfers just finished are refilled in the same pass: with 8 running and
    // 3 done, up to 3 queued pictures start now.
    while (picturesInFlight_ < kMostPicturesInFlight && !waiting_.empty()) {
        auto next = std::move(waiting_.front());
        waiting_.pop_front();
        send(std::move(next));
    }
}

void WebRequests::finish(WebRequestState& request, const HttpResponse& response) {
    if (isPicture(request.kind)) --picturesInFlight_;
    request.done = true;
    request.transfer = 0;
    request.status = response.status;
    request.networkError = response.isNetworkError;
    request.httpError = response.isHttpError;
    request.error = response.error;
    // After an HTTP error the status and error text are kept, but the body stays empty.
    if (!response.ok()) return;
    request.body = response.body;
    if (request.kind != WebRequestKind::Texture) return;
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(request.body.data()),
                                              request.body.size()};
    request.texture = decodeStillImage(bytes, request.error);
    // The span points into the body, so it is cleared only after decoding.
    request.body.clear();
    if (!request.texture) request.networkError = true;
}

}  // namespace platform
