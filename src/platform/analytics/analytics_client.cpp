#include "platform/analytics/analytics_client.h"

#include "platform/analytics/analytics_uploader.h"
#include "platform/base/run_service.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/net/curl_global.h"
#include "platform/store/store.h"

namespace platform {
namespace {

// The client the environment describes, standing in while none is installed.
struct RunClient {
    std::unique_ptr<AnalyticsClient> fromEnvironment;
    std::string storePath;  // the store the client from the environment was made for
};

RunClient& runClient() {
    // The HTTP library's global state (and its TLS library's, whose clean-up at exit is
    // registered when it starts) is taken first, so that it goes after the run's client:
    // the uploader thread then ends while the TLS library can still free what it kept for
    // that thread.
    static CurlGlobal curl;
    static RunClient client;
    return client;
}

}  // namespace

AnalyticsClient::AnalyticsClient(AnalyticsSettings settings)
    : settings_(std::move(settings)), queue_(settings_.queuePath) {}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::initialise() {
    if (initialised_) return;
    initialised_ = true;
    if (settings_.uploads()) {
        uploader_ = std::make_unique<AnalyticsUploader>(queue_, settings_);
        log::info("analytics: initialised; {} queued events are being delivered", queue_.size());
    } else {
        log::info("analytics: initialised; no collector is set, so events stay queued on the device");
    }
}

void AnalyticsClient::addProgressionEvent(ProgressionStatus status, std::string progression01,
                                          std::string progression02, std::optional<int> score) {
    ProgressionEvent event{status, std::move(progression01), std::move(progression02), score};
    Journal::record(journalLine(event));
    queue_.push(event);
    if (uploader_) uploader_->notify();
}

AnalyticsClient& AnalyticsClient::current() {
    RunClient& run = runClient();
    if (AnalyticsClient* installed = RunService<AnalyticsClient>::get()) return *installed;
    const Store* store = Store::current();
    const std::string storePath = store ? store->path() : std::string();
    if (!run.fromEnvironment || run.storePath != storePath) {
        run.fromEnvironment.reset();
        run.fromEnvironment = std::make_unique<AnalyticsClient>(AnalyticsSettings::fromEnvironment(storePath));
        run.storePath = storePath;
    }
    return *run.fromEnvironment;
}

void AnalyticsClient::install(std::unique_ptr<AnalyticsClient> client) {
    RunService<AnalyticsClient>::install(std::move(client));
}

}  // namespace platform
