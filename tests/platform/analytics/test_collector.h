#pragma once
// A collector on a local port that answers uploads as a test tells it: fail a number of
// times first, then acknowledge every event of a batch, or only some of them.

#include "platform/net/local_server.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct ReceivedUpload {
    std::vector<std::int64_t> ids;
    std::vector<std::string> progression02;
    std::string gameKey;
    std::string authorization;
};

class TestCollector {
public:
    // failures: how many uploads get a 500 before the collector starts keeping events.
    // keep: which ids of a batch it acknowledges (all of them when empty).
    explicit TestCollector(int failures = 0, std::function<bool(std::int64_t)> keep = {})
        : failuresLeft_(failures), keep_(std::move(keep)) {
        server_.routes().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            ReceivedUpload upload;
            const auto body = nlohmann::json::parse(req.body, nullptr, false);
            if (!body.is_discarded() && body.contains("events"))
                for (const auto& e : body["events"]) {
                    upload.ids.push_back(e.value("id", std::int64_t{0}));
                    upload.progression02.push_back(e.value("progression02", std::string()));
                }
            upload.gameKey = req.get_header_value("X-Game-Key");
            upload.authorization = req.get_header_value("Authorization");
            std::lock_guard lock(mutex_);
            received_.push_back(upload);
            if (failuresLeft_ > 0) {
                --failuresLeft_;
                res.status = 500;
                return;
            }
            nlohmann::json acknowledged = nlohmann::json::array();
            for (auto id : upload.ids)
                if (!keep_ || keep_(id)) acknowledged.push_back(id);
            res.set_content(nlohmann::json{{"acknowledged", acknowledged}}.dump(), "application/json");
        });
        server_.start();
    }

    std::string url() const { return server_.url("/collect"); }
    std::vector<ReceivedUpload> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    void stop() { server_.stop(); }

private:
    LocalServer server_;
    std::mutex mutex_;
    int failuresLeft_;
    std::function<bool(std::int64_t)> keep_;
    std::vector<ReceivedUpload> received_;
};

// Waits (up to ten seconds) until the condition holds; false if it never did.
template <class Condition>
bool eventually(Condition condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
