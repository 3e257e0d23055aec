/*
 * Sends one batch of queued events over HTTP and works out which of them the collector kept.
 * uploadBatch() encodes the batch as JSON, polls the client until an answer or a stop arrives, and
 * has decodeAcknowledgement() check the ids. It leaves the queue alone: the caller removes the ids
 * in the result and decides when to try again.
 */
#include "platform/analytics/upload_batch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace platform {

std::string encodeBatch(const std::vector<QueuedEvent>& batch) {
    nlohmann::json events = nlohmann::json::array();
    for (const auto& q : batch) {
        nlohmann::json e = {{"id", q.id},
                            {"queued_at", q.queuedAtUnixSeconds},
                            {"status", std::string(statusName(q.event.status))},
                            {"progression01", q.event.progression01},
                            {"progression02", q.event.progression02}};
        // The key is left out, not sent as null or 0, when the event has no score.
        if (q.event.score) e["score"] = *q.event.score;
        events.push_back(std::move(e));
    }
    return nlohmann::json{{"events", std::move(events)}}.dump();
}

bool decodeAcknowledgement(const std::string& body, const std::vector<QueuedEvent>& batch,
                           std::vector<std::int64_t>& acknowledged) {
    acknowledged.clear();
    // The false argument makes malformed JSON come back as a discarded value instead of an
    // exception.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return false;
    const auto list = answer.find("acknowledged");
    if (list == answer.end() || !list->is_array()) return false;
    for (const auto& item : *list) {
        if (!item.is_number_integer()) continue;
        const std::int64_t id = item.get<std::int64_t>();
        const bool inBatch = std::any_of(batch.begin(), batch.end(), [id](const QueuedEvent& q) { return q.id == id; });
        // Foreign and repeated ids are skipped because uploadBatch() compares counts. For a batch
        // of 7 and 8, the answer [7, 7, 9] yields just 7; counting the repeat would make it look
        // complete.
        if (inBatch && std::find(acknowledged.begin(), acknowledged.end(), id) == acknowledged.end())
            acknowledged.push_back(id);
    }
    return true;
}

UploadResult uploadBatch(HttpClient& http, const AnalyticsSettings& settings, const std::vector<QueuedEvent>& batch,
                         const std::atomic<bool>& stop) {
    HttpRequest request;
    request.method = "POST";
    request.url = settings.endpoint;
    request.body = encodeBatch(batch);
    request.timeoutMilliseconds = settings.requestTimeoutMilliseconds;
    // An acknowledgement lists at most a batch of ids: anything longer is not one.
    request.maxBodyBytes = kLongestAcknowledgement;
    request.headers.push_back("Content-Type: application/json");
    if (!settings.gameKey.empty()) request.headers.push_back("X-Game-Key: " + settings.gameKey);
    if (!settings.secretKey.empty()) request.headers.push_back("Authorization: Bearer " + settings.secretKey);

    std::optional<HttpResponse> answer;
    const HttpTransferId id = http.send(std::move(request), [&answer](const HttpResponse& r) { answer = r; });
    while (!answer && !stop.load()) http.poll(100);

    UploadResult result;
    if (!answer) {
        // The callback refers to the local answer, so the transfer is cancelled before this
        // function returns.
        http.cancel(id);
        result.problem = "the upload was stopped";
    } else if (!answer->ok()) {
        result.problem = answer->error;
    } else if (!decodeAcknowledgement(answer->body, batch, result.acknowledged)) {
        result.problem = "the collector's answer was not an acknowledgement";
    } else {
        // The ids are distinct and all from the batch, so equal sizes mean that every event was
        // kept. If 48 of 50 are listed, those 48 are still returned for removal and the problem
        // text reports 2.
        result.allAcknowledged = result.acknowledged.size() == batch.size();
        if (!result.allAcknowledged)
            result.problem = std::to_string(batch.size() - result.acknowledged.size()) + " events were not acknowledged";
    }
    return result;
}

}  // namespace platform
