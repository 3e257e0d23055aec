#include "platform/net/http_client.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

namespace platform {
namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::string withoutQuery(const std::string& url) {
    const auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // the answer as it arrives
    HttpClient::Done done;
};

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<HttpTransferId, Transfer> transfers;
    HttpTransferId nextId = 1;

    void release(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    initialiseCurlOnce();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) log::error("http: the transfer engine did not start; no request will be sent");
}

HttpClient::~HttpClient() {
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
    Journal::record(post ? "http post " + withoutQuery(request.url) : "http get " + request.url);

    const HttpTransferId id = impl_->nextId++;
    Transfer& t = impl_->transfers[id];
    t.done = std::move(done);
    t.easy = impl_->multi ? curl_easy_init() : nullptr;
    if (!t.easy) {
        // Reported like a transfer that failed, from the next poll.
        t.body = "the request could not be made";
        return id;
    }
    curl_easy_setopt(t.easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, request.timeoutMilliseconds);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t.body);
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    if (post) {
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(t.easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    for (const auto& header : request.headers) t.headers = curl_slist_append(t.headers, header.c_str());
    if (t.headers) curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    curl_multi_add_handle(impl_->multi, t.easy);
    return id;
}

void HttpClient::cancel(HttpTransferId id) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    if (it->second.easy) impl_->release(it->second);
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
        r.error = it->second.body;
        finished.emplace_back(std::move(it->second.done), std::move(r));
        it = impl_->transfers.erase(it);
    }

    if (impl_->multi) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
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
            HttpResponse r;
            if (msg->data.result == CURLE_OK) {
                curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
                r.body = std::move(t.body);
                r.isHttpError = r.status >= 400;
                if (r.isHttpError) r.error = "HTTP " + std::to_string(r.status);
            } else {
                r.isNetworkError = true;
                r.error = curl_easy_strerror(msg->data.result);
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
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
}

}  // namespace platform
