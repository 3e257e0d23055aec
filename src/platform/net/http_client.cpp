/*
 * Runs HTTP transfers on libcurl's multi interface without blocking unless poll is asked to wait.
 * send stores the request under a new id and starts it; poll drives the transfers, turns finished
 * ones into responses and then runs their callbacks, so no callback runs inside send. Redirects
 * are handled here rather than by libcurl, and are followed only within the same origin and up to
 * a limit. Nothing progresses unless poll is called regularly.
 */
#include "platform/net/http_client.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/log/loggable_url.h"
#include "platform/net/curl_global.h"

#include <curl/curl.h>

#include <map>
#include <optional>

namespace platform {
namespace {

// libcurl keeps pointers to this object, its header list and its request body, so none of them may
// move or change until the handle is released.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string body;  // the answer as it arrives
    bool overLimit = false;
    int redirectsLeft = 0;
    std::string failure;  // set when the transfer could not even be made
    HttpClient::Done done;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& t = *static_cast<Transfer*>(target);
    const std::size_t n = size * count;
    // The limit itself is allowed: with a maximum of 10 and 8 bytes held, 2 more are taken but 3
    // are refused. The flag lets poll tell this apart from other write errors.
    if (t.body.size() + n > t.request.maxBodyBytes) {
        t.overLimit = true;
        return 0;  // ends the transfer with a write error
    }
    t.body.append(data, n);
    return n;
}

// Scheme, host and port of an address, as libcurl reads them; empty when it is not one.
std::optional<std::string> originOf(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<std::string> origin;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char *scheme = nullptr, *host = nullptr, *port = nullptr;
        // CURLU_DEFAULT_PORT fills in the scheme's port when none is written, so an https address
        // without a port equals the same one with :443.
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
            origin = std::string(scheme) + "://" + host + ":" + port;
        // Any of the three may still be null after a failed lookup, which curl_free accepts.
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return origin;
}

// Other 3xx answers, such as 304, go to the caller as ordinary responses.
bool isRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

}  // namespace

struct HttpClient::Impl {
    CurlGlobal curl;
    CURLM* multi = nullptr;
    // Transfers by id; a node never moves, so libcurl may hold pointers into it.
    std::map<HttpTransferId, Transfer> transfers;
    HttpTransferId nextId = 1;

    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // after the handle that uses it. Fields are reset to null, so a second call does nothing.
    void release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }

    // Points the transfer's handle at an address and hands it to the multi handle.
    void begin(Transfer& t, HttpTransferId id, const std::string& url) {
        curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are checked here
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        // The time limit covers one attempt, so it starts afresh after each followed redirect.
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, t.request.timeoutMilliseconds);
        // Lets libcurl refuse an answer whose announced length is too great; appendBody counts the
        // bytes that really arrive, for answers that announce none.
        curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBodyBytes));
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &appendBody);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        // The id is stored rather than a pointer, so poll can look the transfer up and skip one
        // that is gone.
        curl_easy_setopt(t.easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
        if (t.request.method == "POST") {
            // libcurl does not copy the body, it reads it from the stored request. The explicit
            // size lets it contain zero bytes.
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.request.body.c_str());
        }
        if (t.headers) curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
        curl_multi_add_handle(multi, t.easy);
    }

    // A redirect to the same origin starts the transfer again there; true if it did.
    // Otherwise the response says why it was not followed.
    bool followRedirect(Transfer& t, HttpTransferId id, HttpResponse& r) {
        char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        char* current = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &current);
        // Without a target the response is not marked as an error, and the caller gets the 3xx
        // answer as it is.
        if (!location || !current) return false;
        // Copied because the string belongs to the handle, which is about to be reused.
        const std::string next = location;
        const auto from = originOf(current), to = originOf(next);
        // Set ahead of the checks so both refusals below carry it; when the redirect is followed,
        // poll discards this response.
        r.isNetworkError = true;
        if (!from || !to || *from != *to) {
            r.error = "a redirect to another server was not followed";
            return false;
        }
        // With a limit of 2 the count goes 2, 1, 0: two redirects are followed and the third is
        // refused.
        if (t.redirectsLeft-- <= 0) {
            r.error = "too many redirects";
            return false;
        }
        // A finished handle has to be removed and added again to run once more. The redirect's own
        // body is cleared so it neither leads the final answer nor counts towards its limit.
        curl_multi_remove_handle(multi, t.easy);
        t.body.clear();
        begin(t, id, next);
        return true;
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    impl_->multi = impl_->curl.ready() ? curl_multi_init() : nullptr;
    if (!impl_->multi) log::error("http: the transfer engine did not start; no request will be sent");
}

HttpClient::~HttpClient() {
    // Transfers still open end here without their callbacks being called, and their handles must
    // go before the multi handle.
    for (auto& [id, t] : impl_->transfers) impl_->release(t);
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpTransferId HttpClient::get(std::string url, Done done) {
    HttpRequest request;
    request.url = std::move(url);
    return send(std::move(request), std::move(done));
}

HttpTransferId HttpClient::send(HttpRequest request, Done done) {
    const bool post = request.method == "POST";
    Journal::record(post ? "http post " + withoutCredentialsOrQuery(request.url)
                         : "http get " + withoutCredentials(request.url));

    const HttpTransferId id = impl_->nextId++;
    Transfer& t = impl_->transfers[id];
    t.done = std::move(done);
    // The request moves into the map before begin(), which gives libcurl pointers into the stored
    // copy.
    t.request = std::move(request);
    t.redirectsLeft = t.request.maxRedirects;
    t.easy = impl_->multi ? curl_easy_init() : nullptr;
    if (!t.easy) {
        t.failure = "the request could not be made";  // reported from the next poll
        return id;
    }
    for (const auto& header : t.request.headers) t.headers = curl_slist_append(t.headers, header.c_str());
    impl_->begin(t, id, t.request.url);
    return id;
}

// Drops the transfer without calling its callback; an unknown or finished id is ignored.
void HttpClient::cancel(HttpTransferId id) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    impl_->release(it->second);
    impl_->transfers.erase(it);
}

void HttpClient::poll(int waitMilliseconds) {
    std::vector<std::pair<Done, HttpResponse>> finished;

    // Requests that never got a transfer handle fail at the first poll.
    for (auto it = impl_->transfers.begin(); it != impl_->transfers.end();) {
        if (it->second.easy) {
            ++it;
            continue;
        }
        HttpResponse r;
        r.isNetworkError = true;
        r.error = it->second.failure;
        finished.emplace_back(std::move(it->second.done), std::move(r));
        impl_->release(it->second);
        it = impl_->transfers.erase(it);
    }

    if (impl_->multi) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        // Waits only while something is running, and ends early on network activity or wakeUp().
        // The second perform handles what arrived meanwhile.
        if (waitMilliseconds > 0 && running > 0) {
            curl_multi_poll(impl_->multi, nullptr, 0, waitMilliseconds, nullptr);
            curl_multi_perform(impl_->multi, &running);
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* privateData = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &privateData);
            const auto id = static_cast<HttpTransferId>(reinterpret_cast<std::uintptr_t>(privateData));
            auto it = impl_->transfers.find(id);
            if (it == impl_->transfers.end()) continue;
            Transfer& t = it->second;
            // Copied now, since the message is no longer valid once its handle leaves the multi
            // handle.
            const CURLcode result = msg->data.result;
            HttpResponse r;
            if (result == CURLE_OK) {
                curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
                // A followed redirect keeps its id and its place in the map, and its callback
                // waits for the final answer.
                if (isRedirect(r.status) && impl_->followRedirect(t, id, r)) continue;
                if (!r.isNetworkError) {
                    r.body = std::move(t.body);
                    // A status of 400 or more is an HTTP error, but the body is still delivered
                    // with it.
                    r.isHttpError = r.status >= 400;
                    if (r.isHttpError) r.error = "HTTP " + std::to_string(r.status);
                }
            } else {
                r.isNetworkError = true;
                r.error = t.overLimit || result == CURLE_FILESIZE_EXCEEDED
                              ? "the answer was longer than " + std::to_string(t.request.maxBodyBytes) + " bytes"
                              : curl_easy_strerror(result);
            }
            finished.emplace_back(std::move(t.done), std::move(r));
            impl_->release(t);
            impl_->transfers.erase(it);
        }
    }

    // Callbacks last: one may start or cancel other transfers.
    for (auto& [done, response] : finished)
        if (done) done(response);
}

std::size_t HttpClient::activeCount() const { return impl_->transfers.size(); }

void HttpClient::wakeUp() {
    // curl_multi_wakeup may be called from another thread while poll is waiting, and makes that
    // wait return early.
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
}

}  // namespace platform
