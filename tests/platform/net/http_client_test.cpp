#include "local_server.h"

#include "platform/log/journal.h"
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using testing_support::LocalServer;

// Polls until the answer is in (or ten seconds pass, which fails the test).
HttpResponse waitFor(HttpClient& http, std::optional<HttpResponse>& answer) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < giveUp) http.poll(50);
    EXPECT_TRUE(answer.has_value()) << "no answer came";
    return answer.value_or(HttpResponse{});
}

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        platform::Journal::clear();
        server.routes().Get("/feed.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("line one\nline two\n", "text/plain");
        });
        server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.routes().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            posted = req.body;
            key = req.get_header_value("X-Game-Key");
            res.set_content("kept", "text/plain");
        });
        server.start();
    }

    LocalServer server;
    std::string posted, key;  // written on the server's thread before it answers
    HttpClient http;
};

TEST_F(HttpClientTest, AGetBringsTheBodyAndIsJournalled) {
    std::optional<HttpResponse> answer;
    http.get(server.url("/feed.txt"), [&](const HttpResponse& r) { answer = r; });
    EXPECT_EQ(http.activeCount(), 1u);
    const HttpResponse r = waitFor(http, answer);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "line one\nline two\n");
    EXPECT_EQ(http.activeCount(), 0u);
    EXPECT_EQ(platform::Journal::lines(), std::vector<std::string>{"http get " + server.url("/feed.txt")});
}

TEST_F(HttpClientTest, FailuresAreTold) {
    std::optional<HttpResponse> missing;
    http.get(server.url("/missing"), [&](const HttpResponse& r) { missing = r; });
    const HttpResponse notFound = waitFor(http, missing);
    EXPECT_TRUE(notFound.isHttpError);
    EXPECT_FALSE(notFound.isNetworkError);
    EXPECT_EQ(notFound.status, 404);
    EXPECT_EQ(notFound.error, "HTTP 404");

    const std::string nobody = server.url("/feed.txt");
    server.stop();
    std::optional<HttpResponse> refused;
    http.get(nobody, [&](const HttpResponse& r) { refused = r; });
    const HttpResponse r = waitFor(http, refused);
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());

    std::optional<HttpResponse> other;
    http.get("file:///etc/hostname", [&](const HttpResponse& r2) { other = r2; });
    EXPECT_TRUE(waitFor(http, other).isNetworkError) << "only http and https are fetched";
}

TEST_F(HttpClientTest, APostSendsItsBodyAndHeadersAndKeepsItsQueryOutOfTheJournal) {
    HttpRequest request;
    request.method = "POST";
    request.url = server.url("/collect?token=abc");
    request.body = R"({"events": []})";
    request.headers = {"Content-Type: application/json", "X-Game-Key: game-key-1"};
    std::optional<HttpResponse> answer;
    http.send(request, [&](const HttpResponse& r) { answer = r; });
    const HttpResponse r = waitFor(http, answer);
    EXPECT_EQ(r.body, "kept");
    EXPECT_EQ(posted, R"({"events": []})");
    EXPECT_EQ(key, "game-key-1");
    EXPECT_EQ(platform::Journal::lines(), std::vector<std::string>{"http post " + server.url("/collect")});
}

TEST_F(HttpClientTest, ACancelledRequestNeverAnswers) {
    bool called = false;
    const auto id = http.get(server.url("/feed.txt"), [&](const HttpResponse&) { called = true; });
    std::optional<HttpResponse> second;
    http.get(server.url("/feed.txt"), [&](const HttpResponse& r) { second = r; });
    http.cancel(id);
    waitFor(http, second);
    EXPECT_FALSE(called);
}

}  // namespace
