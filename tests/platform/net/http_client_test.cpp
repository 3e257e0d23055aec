#include "local_server.h"
#include "support/raw_server.h"

#include "platform/log/journal.h"
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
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

TEST_F(HttpClientTest, AnAnswerLongerThanTheLimitIsAFailure) {
    server.routes().Get("/long", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'x'), "text/plain");
    });
    // Without a length up front the limit is found as the body arrives.
    server.routes().Get("/stream", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= 5000) {
                sink.done();
                return true;
            }
            const std::string piece(500, 'y');
            return sink.write(piece.data(), piece.size());
        });
    });
    for (const std::string path : {"/long", "/stream"}) {
        HttpRequest request;
        request.url = server.url(path);
        request.maxBodyBytes = 1000;
        std::optional<HttpResponse> answer;
        http.send(request, [&](const HttpResponse& r) { answer = r; });
        const HttpResponse r = waitFor(http, answer);
        EXPECT_TRUE(r.isNetworkError) << path;
        EXPECT_TRUE(r.body.empty()) << path;
        EXPECT_EQ(r.error, "the answer was longer than 1000 bytes") << path;

        request.maxBodyBytes = 5000;
        answer.reset();
        http.send(request, [&](const HttpResponse& r2) { answer = r2; });
        EXPECT_EQ(waitFor(http, answer).body.size(), 5000u) << path << ": exactly the limit is kept";
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyOnTheSameServer) {
    LocalServer elsewhere;
    std::atomic<int> reachedElsewhere{0};
    elsewhere.routes().Post("/collect", [&](const httplib::Request&, httplib::Response& res) {
        ++reachedElsewhere;
        res.set_content("kept", "text/plain");
    });
    elsewhere.start();
    server.routes().Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/feed.txt"); });
    server.routes().Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server.routes().Post("/away", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(elsewhere.url("/collect"), 307);
    });

    std::optional<HttpResponse> hop;
    http.get(server.url("/hop"), [&](const HttpResponse& r) { hop = r; });
    EXPECT_EQ(waitFor(http, hop).body, "line one\nline two\n");

    std::optional<HttpResponse> loop;
    http.get(server.url("/loop"), [&](const HttpResponse& r) { loop = r; });
    EXPECT_EQ(waitFor(http, loop).error, "too many redirects");

    HttpRequest upload;
    upload.method = "POST";
    upload.url = server.url("/away");
    upload.body = "the batch";
    upload.headers = {"X-Game-Key: game-key-1"};
    std::optional<HttpResponse> away;
    http.send(upload, [&](const HttpResponse& r) { away = r; });
    const HttpResponse r = waitFor(http, away);
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_EQ(r.error, "a redirect to another server was not followed");
    EXPECT_EQ(reachedElsewhere, 0) << "neither the key nor the batch went to the other server";
}

TEST_F(HttpClientTest, CredentialsInAnAddressStayOutOfTheJournal) {
    const std::string withUser = "http://player:secret@127.0.0.1:" + std::to_string(server.port());
    std::optional<HttpResponse> got, posted;
    http.get(withUser + "/feed.txt", [&](const HttpResponse& r) { got = r; });
    HttpRequest upload;
    upload.method = "POST";
    upload.url = withUser + "/collect?token=abc";
    http.send(upload, [&](const HttpResponse& r) { posted = r; });
    EXPECT_TRUE(waitFor(http, got).ok());
    EXPECT_TRUE(waitFor(http, posted).ok());
    EXPECT_EQ(platform::Journal::lines(), (std::vector<std::string>{"http get " + server.url("/feed.txt"),
                                                                     "http post " + server.url("/collect")}));
}

TEST_F(HttpClientTest, ASilentOrBrokenServerEndsAsANetworkError) {
    testing_support::RawServer silent(testing_support::RawServer::Behaviour::NeverAnswers);
    HttpRequest request;
    request.url = silent.url("/feed.txt");
    request.timeoutMilliseconds = 200;
    std::optional<HttpResponse> timedOut;
    http.send(request, [&](const HttpResponse& r) { timedOut = r; });
    EXPECT_TRUE(waitFor(http, timedOut).isNetworkError);

    testing_support::RawServer cut(testing_support::RawServer::Behaviour::HangsUpMidBody);
    std::optional<HttpResponse> partial;
    http.get(cut.url("/picture.png"), [&](const HttpResponse& r) { partial = r; });
    const HttpResponse r = waitFor(http, partial);
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_TRUE(r.body.empty()) << "half a body is no body";
}

}  // namespace
