#pragma once
// AnalyticsUploader: a worker thread that sends the queue to the collector in batches,
// oldest first. After a failure it waits (doubling the wait up to the longest) and sends
// the same events again; it takes out of the queue only what the collector acknowledged.
// It sleeps while the queue is empty until notify() says an event was added.

#include "platform/analytics/analytics_settings.h"
#include "platform/analytics/event_queue.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class HttpClient;

class AnalyticsUploader {
public:
    AnalyticsUploader(EventQueue& queue, AnalyticsSettings settings);
    // Stops the thread; an upload in flight is abandoned and its events stay queued.
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // An event was queued.
    void notify();

private:
    void run();
    // Waits up to the time, or until notified or stopping; false when stopping.
    bool pause(double seconds);

    EventQueue& queue_;
    AnalyticsSettings settings_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool notified_ = false;
    HttpClient* http_ = nullptr;  // the thread's client while it runs, for wakeUp()
    std::thread thread_;
};

}  // namespace platform
