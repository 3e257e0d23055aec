#pragma once
// One upload of queued events to the collector, and the wire format both sides keep:
//
//   POST <endpoint>   Content-Type: application/json, X-Game-Key: <game key>,
//                     Authorization: Bearer <secret key>
//   {"events": [{"id": 7, "queued_at": 1766400000, "status": "complete",
//                "progression01": "1.0.0", "progression02": "3", "score": 200}, ...]}
//
//   200 {"acknowledged": [7, ...]}   the events the collector has kept
//
// Only acknowledged ids leave the queue; anything else (no answer, an error status, an
// answer that is not this format) leaves every event of the batch queued.

#include "platform/analytics/analytics_settings.h"
#include "platform/analytics/event_queue.h"
#include "platform/net/http_client.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct UploadResult {
    std::vector<std::int64_t> acknowledged;  // ids of the batch the collector kept
    bool allAcknowledged = false;
    std::string problem;  // for the log when not all were kept; never holds a key
};

// The longest answer the collector's acknowledgement may be.
inline constexpr std::size_t kLongestAcknowledgement = 64 * 1024;

std::string encodeBatch(const std::vector<QueuedEvent>& batch);
// The acknowledged ids that belong to the batch; false when the answer is not the format.
bool decodeAcknowledgement(const std::string& body, const std::vector<QueuedEvent>& batch,
                           std::vector<std::int64_t>& acknowledged);

// Sends the batch and waits for the answer, polling http; gives up early when stop turns true.
UploadResult uploadBatch(HttpClient& http, const AnalyticsSettings& settings, const std::vector<QueuedEvent>& batch,
                         const std::atomic<bool>& stop);

}  // namespace platform
