/*
 * Ties a download to the life of its handle. Construction hands a shared state to the current
 * WebRequests; destroying the handle or assigning over it cancels a download that has not
 * finished.
 */
#include "platform/net/web_request.h"

#include "platform/net/web_requests.h"

namespace platform {

WebRequest::WebRequest(WebRequestKind kind, std::string url) : state_(std::make_shared<WebRequestState>()) {
    state_->kind = kind;
    state_->url = std::move(url);
    WebRequests::current().start(state_);
}

WebRequest WebRequest::getText(std::string url) { return WebRequest(WebRequestKind::Text, std::move(url)); }
WebRequest WebRequest::getBytes(std::string url) { return WebRequest(WebRequestKind::Bytes, std::move(url)); }
WebRequest WebRequest::getTexture(std::string url) { return WebRequest(WebRequestKind::Texture, std::move(url)); }

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // Without this, a queued download of the old state would still be sent.
        drop();
        state_ = std::move(other.state_);
    }
    return *this;
}

WebRequest::~WebRequest() { drop(); }

void WebRequest::drop() {
    // A moved-from handle has no state, so nothing is cancelled for it.
    if (state_ && !state_->done) WebRequests::current().cancel(*state_);
    state_.reset();
}

}  // namespace platform
