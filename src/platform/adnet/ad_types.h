#pragma once
// What the banner network's units take and give: the request a load sends, the error of a
// failed load or show, the reward of a watched rewarded advert, the request configuration,
// and the events a unit raises. Events may be raised on a thread of the network's own.

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::adnet {

// A load request; the game sends it empty.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> extras;
};

struct AdError {
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Devices whose requests are served test adverts.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// One event of a unit: handlers are added with +=, and run in the order they were added,
// on whichever thread raises the event.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent& operator+=(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
        return *this;
    }

    void raise(const Args&... args) const {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (const auto& h : handlers)
            if (h) h(args...);
    }

    std::size_t handlerCount() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace platform::adnet
