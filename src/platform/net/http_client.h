#pragma once
// HttpClient: asynchronous HTTP requests (GET for downloads, POST for uploads). A request
// is started at once and moves on each time the owner polls — once a frame on the main
// loop, or in a loop of its own on a worker thread. Completion callbacks run inside poll(),
// on the polling thread. One client belongs to one thread; only wakeUp() may be called
// from another.
//
// What a hostile or broken server cannot do: send more than the request's body limit
// (the transfer ends as a failure), take longer than its time-out, or send the request
// elsewhere — a redirect is followed only to the same scheme, host and port, so headers
// and bodies (keys, uploads) never reach another server. TLS certificates are verified.
//
//     http.get("https://example.org/feed.txt", [](const HttpResponse& r) { ... });
//     http.poll();   // every frame

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // sent with POST
    long timeoutMilliseconds = 30000;
    // A longer answer ends the transfer as a network error.
    std::size_t maxBodyBytes = 1 << 20;
    // Redirects followed (to the same scheme, host and port only).
    int maxRedirects = 5;
};

struct HttpResponse {
    long status = 0;  // 0 when no answer came
    std::string body;
    // No usable answer: no connection, a refused or reset connection, a time-out, a body
    // over the limit, a redirect that was not followed.
    bool isNetworkError = false;
    // An answer with a status of 400 or more.
    bool isHttpError = false;
    // What went wrong in words, for the log; empty on success. Never holds the address.
    std::string error;

    bool ok() const { return !isNetworkError && !isHttpError; }
};

using HttpTransferId = std::uint64_t;

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; done runs once, from a later poll(). Journals "http get URL" or
    // "http post URL", without credentials (a POST's query text is left out as well).
    HttpTransferId send(HttpRequest request, Done done);
    HttpTransferId get(std::string url, Done done);
    // Drops a transfer; its done never runs.
    void cancel(HttpTransferId id);

    // Moves every transfer on and runs the done of each finished one. With a wait, blocks up
    // to that long for network activity first (or until wakeUp()).
    void poll(int waitMilliseconds = 0);
    std::size_t activeCount() const;

    // Ends a blocking poll early; safe from any thread.
    void wakeUp();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
