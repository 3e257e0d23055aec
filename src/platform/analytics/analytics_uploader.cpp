/*
 * Runs one worker thread that reads the oldest batch, uploads it, removes the acknowledged ids and
 * repeats until stopped. An empty queue puts it to sleep until notify(), and an incomplete upload
 * leads to a growing wait. The mutex guards notified_ and http_; the queue is held by reference
 * and must outlive the uploader.
 */
#include "platform/analytics/analytics_uploader.h"

#include "platform/analytics/upload_batch.h"
#include "platform/log/log.h"
#include "platform/net/http_client.h"

#include <algorithm>
#include <chrono>

namespace platform {

AnalyticsUploader::AnalyticsUploader(EventQueue& queue, AnalyticsSettings settings)
    : queue_(queue), settings_(std::move(settings)) {
    // SQLite reads LIMIT 0 as no rows and a negative LIMIT as no limit, so a batch asks for at
    // least one event.
    settings_.batchSize = std::max(1, settings_.batchSize);
    settings_.firstRetrySeconds = std::max(0.0, settings_.firstRetrySeconds);
    settings_.longestRetrySeconds = std::max(settings_.firstRetrySeconds, settings_.longestRetrySeconds);
    thread_ = std::thread([this] { run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        // Setting stop_ under the mutex keeps the thread from missing the wake-up between testing
        // its condition and going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
        if (http_) http_->wakeUp();
    }
    wake_.notify_all();
    thread_.join();
}

void AnalyticsUploader::notify() {
    {
        std::lock_guard lock(mutex_);
        notified_ = true;
    }
    wake_.notify_all();
}

bool AnalyticsUploader::pause(double seconds) {
    std::unique_lock lock(mutex_);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    wake_.wait_until(lock, until, [this] { return stop_.load() || notified_; });
    notified_ = false;
    return !stop_;
}

void AnalyticsUploader::run() {
    HttpClient http;
    {
        std::lock_guard lock(mutex_);
        http_ = &http;
    }
    double retry = settings_.firstRetrySeconds;
    while (!stop_) {
        const auto batch = queue_.oldest(settings_.batchSize);
        if (batch.empty()) {
            std::unique_lock lock(mutex_);
            // A notify() made after oldest() found nothing has left notified_ true, so this wait
            // returns at once.
            wake_.wait(lock, [this] { return stop_.load() || notified_; });
            notified_ = false;
            continue;
        }
        const UploadResult result = uploadBatch(http, settings_, batch, stop_);
        queue_.remove(result.acknowledged);
        if (stop_) break;
        if (result.allAcknowledged) {
            retry = settings_.firstRetrySeconds;
            continue;
        }
        log::warning("analytics: an upload of {} events did not go through ({}); trying again in {} s", batch.size(),
                     result.problem, retry);
        // A new event does not cut the wait short: the collector is the one that is behind.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(retry);
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            const double left = std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
            if (!pause(std::max(0.0, left))) break;
        }
        // With the defaults the waits run 2, 4, 8 and so on to 256, then stay at 300.
        retry = std::min(retry * 2, settings_.longestRetrySeconds);
    }
    // Clearing http_ under the lock, before the local client is destroyed, keeps the destructor
    // from waking a dead object.
    std::lock_guard lock(mutex_);
    http_ = nullptr;
}

}  // namespace platform
