/*
 * Covers both directions of an analytics upload: the JSON a batch of queued events becomes, and
 * the event ids read back from the collector's answer. Encoding and decoding are first called
 * directly on batches made by one helper. The last test then sends a one-event batch over HTTP to
 * a local server, whose route is set up before it starts, and checks the result the upload
 * returns.
 */
#include "platform/analytics/upload_batch.h"
#include "platform/net/local_server.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using platform::ProgressionStatus;
using platform::QueuedEvent;

std::vector<QueuedEvent> batchOf(std::vector<std::int64_t> ids) {
    std::vector<QueuedEvent> batch;
    for (auto id : ids) {
        QueuedEvent q;
        q.id = id;
        q.queuedAtUnixSeconds = 1766400000;
        q.event = {ProgressionStatus::Complete, "1.0.0", "3", 200};
        batch.push_back(q);
    }
    return batch;
}

TEST(UploadBatchTest, ABatchIsWrittenAsTheCollectorReadsIt) {
    auto batch = batchOf({7, 8});
    batch[1].event = {ProgressionStatus::Start, "1.0.0", "4", std::nullopt};
    const auto body = nlohmann::json::parse(platform::encodeBatch(batch));
    const auto expected = nlohmann::json::parse(R"({"events": [
        {"id": 7, "queued_at": 1766400000, "status": "complete", "progression01": "1.0.0", "progression02": "3", "score": 200},
        {"id": 8, "queued_at": 1766400000, "status": "start", "progression01": "1.0.0", "progression02": "4"}]})");
    EXPECT_EQ(body, expected);
}

TEST(UploadBatchTest, OnlyAcknowledgedIdsOfTheBatchCount) {
    struct Case {
        const char* answer;
        bool readable;
        std::vector<std::int64_t> acknowledged;
    };
    // For the batch 7, 8, 9 the third answer leaves just 8: its repeat is dropped, 42 was not
    // sent, and "7" and 7.5 are not whole numbers. An empty list is still readable.
    const Case cases[] = {
        {R"({"acknowledged": [7, 8, 9]})", true, {7, 8, 9}},
        {R"({"acknowledged": [8]})", true, {8}},
        {R"({"acknowledged": [8, 8, 42, "7", 7.5]})", true, {8}},
        {R"({"acknowledged": []})", true, {}},
        {R"({"kept": [7]})", false, {}},
        {R"([7, 8])", false, {}},
        {"kept", false, {}},
        {"", false, {}},
    };
    const auto batch = batchOf({7, 8, 9});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The leftover 1 shows that the output is replaced, not added to, even when the answer is
        // unreadable.
        std::vector<std::int64_t> acknowledged{1};
        EXPECT_EQ(platform::decodeAcknowledgement(c.answer, batch, acknowledged), c.readable);
        EXPECT_EQ(acknowledged, c.acknowledged);
    }
}

TEST(UploadBatchTest, AnAnswerLongerThanAnyAcknowledgementKeepsTheBatchQueued) {
    testing_support::LocalServer collector;
    collector.routes().Post("/collect", [](const httplib::Request&, httplib::Response& res) {
        // The padding alone is as long as the limit, so the JSON around it goes over. Spaces keep
        // the answer valid, so it is its length that keeps id 7 from being acknowledged.
        const std::string padding(platform::kLongestAcknowledgement, ' ');
        res.set_content(R"({"acknowledged": [7],)" + padding + R"("more": 1})", "application/json");
    });
    collector.start();
    platform::AnalyticsSettings settings;
    settings.endpoint = collector.url("/collect");
    platform::HttpClient http;
    const std::atomic<bool> stop{false};
    const auto result = platform::uploadBatch(http, settings, batchOf({7}), stop);
    EXPECT_TRUE(result.acknowledged.empty());
    EXPECT_FALSE(result.allAcknowledged);
    EXPECT_EQ(result.problem, "the answer was longer than 65536 bytes");
}

}  // namespace
