#pragma once
// WebRequest: one download the game waits for from a timed routine, polling once a frame:
//
//     WebRequest feed = WebRequest::getText(url);
//     while (!feed.isDone()) co_await nextFrame();
//     if (!feed.succeeded()) log::info("{}", feed.error());
//
// The body is taken as text, as raw bytes, or decoded into a texture (PNG or JPEG). Each
// kind has its body limit (text 64 KiB; bytes and pictures the picture limit), every
// request ends within 30 s, and a request still running when its handle goes is dropped.
// Requests go out through the run's WebRequests, which the frame loop moves on.

#include "platform/media/texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

enum class WebRequestKind { Text, Bytes, Texture };

inline constexpr std::size_t kLongestText = 64 * 1024;
inline constexpr long kWebRequestTimeoutMilliseconds = 30000;

// What a request knows; shared with the transfer until it finishes.
struct WebRequestState {
    WebRequestKind kind = WebRequestKind::Text;
    std::string url;
    bool done = false;
    bool networkError = false;  // no usable answer (also: a picture that does not decode)
    bool httpError = false;
    long status = 0;
    std::string error;
    std::string body;
    std::shared_ptr<const Texture> texture;
    bool cancelled = false;
    std::uint64_t transfer = 0;  // the HTTP transfer while one runs
};

class WebRequest {
public:
    static WebRequest getText(std::string url);
    static WebRequest getBytes(std::string url);
    static WebRequest getTexture(std::string url);

    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    bool isDone() const { return state_->done; }
    bool succeeded() const { return state_->done && !state_->networkError && !state_->httpError; }
    bool isNetworkError() const { return state_->networkError; }
    bool isHttpError() const { return state_->httpError; }
    long status() const { return state_->status; }
    // What went wrong, for the log; empty on success.
    const std::string& error() const { return state_->error; }

    const std::string& text() const { return state_->body; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(state_->body.data()), state_->body.size()};
    }
    const std::shared_ptr<const Texture>& texture() const { return state_->texture; }

private:
    WebRequest(WebRequestKind kind, std::string url);
    void drop();
    std::shared_ptr<WebRequestState> state_;
};

}  // namespace platform
