#pragma once
// Where analytics events go and how they are sent: the collector's address and the game's
// account keys (read from the environment, never written in code or to the log), the
// file of the on-device queue, and the batching and retry rules of the uploader.
//
//   MOONFANG_ANALYTICS_ENDPOINT    the collector's URL; unset: events wait on the device
//   MOONFANG_ANALYTICS_GAME_KEY    the game's key, sent with every batch
//   MOONFANG_ANALYTICS_SECRET_KEY  the game's secret, sent with every batch

#include <string>

namespace platform {

struct AnalyticsSettings {
    std::string endpoint;
    std::string gameKey;
    std::string secretKey;
    // The queue's SQLite file; ":memory:" keeps the queue in this process only.
    std::string queuePath = ":memory:";
    int batchSize = 50;
    // After a failed upload the uploader waits this long, doubling each time up to the
    // longest wait; a fully acknowledged batch starts again from the first wait.
    double firstRetrySeconds = 2;
    double longestRetrySeconds = 300;
    long requestTimeoutMilliseconds = 15000;

    bool uploads() const { return !endpoint.empty(); }

    // Endpoint and keys from the environment; the queue beside the store at storePath
    // ("analytics.db" in the same folder), or in memory when the store has no folder.
    static AnalyticsSettings fromEnvironment(const std::string& storePath);
    static std::string queuePathBeside(const std::string& storePath);
};

}  // namespace platform
