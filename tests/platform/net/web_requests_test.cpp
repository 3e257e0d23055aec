/*
 * Sends real requests to a local HTTP server and checks what a finished request reports, then how
 * pictures share a limited number of places. The fixture sets the routes and starts the server
 * before a test body runs. A test starts requests, keeps them alive as locals and runs engine
 * frames until they are done; only then does it read bodies and errors. The second test also reads
 * the counters of the current WebRequests before any frame has run.
 */
#include "local_server.h"
#include "platform/net/web_requests.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace {

using platform::WebRequest;
using platform::WebRequests;

class WebRequestsTest : public testing_support::EngineTest {
protected:
    WebRequestsTest() {
        server.routes().Get("/feed.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("a<link>b", "text/plain");
        });
        // One character over the limit, so the refusal is tested right at its edge.
        server.routes().Get("/long.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(platform::kLongestText + 1, 'x'), "text/plain");
        });
        server.routes().Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(testing_support::pngBytes(4, 3), "image/png");
        });
        // The header claims PNG but the body is not one, so the error has to come from reading the
        // bytes.
        server.routes().Get("/garbage.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100, '\x42'), "image/png");
        });
        server.start();
    }

    // Runs frames until every request is done (ten seconds at most, which fails the test).
    void frameUntilDone(const std::vector<const WebRequest*>& requests) {
        // The steady clock keeps a change of the system time from moving the deadline.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto allDone = [&] {
            return std::all_of(requests.begin(), requests.end(), [](const WebRequest* r) { return r->isDone(); });
        };
        while (!allDone() && std::chrono::steady_clock::now() < giveUp) engine.runFrames(1);
        EXPECT_TRUE(allDone()) << "a request never finished";
    }

    // Destroyed before the EngineTest base, and its destructor joins the answering thread.
    testing_support::LocalServer server;
};

TEST_F(WebRequestsTest, EachKindDeliversItsBodyOrSaysWhy) {
    const WebRequest text = WebRequest::getText(server.url("/feed.txt"));
    const WebRequest bytes = WebRequest::getBytes(server.url("/feed.txt"));
    const WebRequest texture = WebRequest::getTexture(server.url("/icon.png"));
    const WebRequest garbage = WebRequest::getTexture(server.url("/garbage.png"));
    const WebRequest tooLong = WebRequest::getText(server.url("/long.txt"));
    // No route matches, so the server answers 404: an HTTP error, while the overlong body above
    // counts as a network error.
    const WebRequest missing = WebRequest::getText(server.url("/nothing-here"));
    EXPECT_FALSE(text.isDone()) << "nothing is waited for when a request starts";
    frameUntilDone({&text, &bytes, &texture, &garbage, &tooLong, &missing});

    EXPECT_TRUE(text.succeeded());
    EXPECT_EQ(text.text(), "a<link>b");
    EXPECT_EQ(std::string(bytes.bytes().begin(), bytes.bytes().end()), "a<link>b");
    ASSERT_TRUE(texture.succeeded());
    ASSERT_TRUE(texture.texture());
    EXPECT_EQ(texture.texture()->width(), 4);
    EXPECT_EQ(texture.texture()->height(), 3);

    EXPECT_FALSE(garbage.succeeded());
    EXPECT_FALSE(garbage.texture());
    EXPECT_EQ(garbage.error(), "the picture is neither PNG nor JPEG");
    EXPECT_TRUE(tooLong.isNetworkError());
    EXPECT_EQ(tooLong.error(), "the answer was longer than 65536 bytes");
    EXPECT_TRUE(missing.isHttpError());
    EXPECT_EQ(missing.status(), 404);
}

TEST_F(WebRequestsTest, PicturesGoEightAtATimeAndADroppedRequestLeavesItsPlace) {
    auto& run = WebRequests::current();
    // The optionals let the test destroy one request at a chosen moment while the others stay
    // where they are.
    std::vector<std::optional<WebRequest>> pictures;
    for (int i = 0; i < 11; ++i) pictures.emplace_back(WebRequest::getTexture(server.url("/icon.png")));
    const WebRequest feed = WebRequest::getText(server.url("/feed.txt"));
    EXPECT_EQ(run.picturesInFlight(), 8u);
    EXPECT_EQ(run.picturesWaiting(), 3u) << "texts do not wait behind pictures";

    pictures[10].reset();  // waiting
    pictures[0].reset();   // in flight
    // The freed place is not refilled at once: 8 - 1 = 7 in flight and 3 - 1 = 2 waiting, both
    // read before a frame runs.
    EXPECT_EQ(run.picturesInFlight(), 7u);
    EXPECT_EQ(run.picturesWaiting(), 2u);

    std::vector<const WebRequest*> left{&feed};
    for (int i = 1; i < 10; ++i) left.push_back(&*pictures[i]);
    frameUntilDone(left);
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(pictures[i]->succeeded()) << i;
    EXPECT_EQ(run.picturesInFlight(), 0u);
    EXPECT_EQ(run.picturesWaiting(), 0u);
}

}  // namespace
