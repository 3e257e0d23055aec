#pragma once
// AnalyticsClient: the analytics service as the game sees it — initialise once, then send
// progression events. Each event is journalled ("analytics start 1.0.0 3") and committed
// to the on-device queue at once; when the settings name a collector, initialise() starts
// the uploader that delivers the queue in the background.
//
// current() is the client of the run: one made from the environment, with its queue beside
// the current store, unless a test or the player installs another.

#include "platform/analytics/analytics_settings.h"
#include "platform/analytics/event_queue.h"
#include "platform/analytics/progression_event.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class AnalyticsUploader;

class AnalyticsClient {
public:
    explicit AnalyticsClient(AnalyticsSettings settings);
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // The first call starts delivery (when there is a collector); later calls change nothing.
    void initialise();
    bool initialised() const { return initialised_; }

    // Queued whether or not the client is initialised yet: nothing is dropped.
    void addProgressionEvent(ProgressionStatus status, std::string progression01, std::string progression02,
                             std::optional<int> score = std::nullopt);

    EventQueue& queue() { return queue_; }
    const AnalyticsSettings& settings() const { return settings_; }

    // The client of the run. The one made from the environment follows the current store:
    // when the store moves, the next call makes a client whose queue is beside it.
    static AnalyticsClient& current();
    // Replaces the client of the run (null: back to the one from the environment).
    static void install(std::unique_ptr<AnalyticsClient> client);

private:
    AnalyticsSettings settings_;
    EventQueue queue_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    bool initialised_ = false;
};

}  // namespace platform
