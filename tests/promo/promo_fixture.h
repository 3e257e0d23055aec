#pragma once
// A feed server and one cross-promotion view for the promo tests. The server answers every
// path from a table the test fills (body, status, how long it waits first); the scene holds
// the view and its picture, hidden, with a button and an animated picture on it.

#include "platform/log/log.h"
#include "platform/ui/animated_picture.h"
#include "platform/object/game_object.h"
#include "platform/net/local_server.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "promo/register_components.h"
#include "support/engine_fixture.h"
#include "support/picture_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class PromoTest : public EngineTest {
protected:
    struct Answer {
        std::string body;
        int status = 200;
        int waitMilliseconds = 0;
    };

    PromoTest() {
        game::promo::registerComponents(engine.registry());
        server.routes().Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer;
            {
                std::lock_guard lock(mutex_);
                const auto it = answers_.find(req.path);
                if (it == answers_.end()) {
                    res.status = 404;
                    return;
                }
                answer = it->second;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.waitMilliseconds));
            res.status = answer.status;
            res.set_content(answer.body, "application/octet-stream");
        });
        server.start();
    }

    void serve(const std::string& path, std::string body, int status = 200, int waitMilliseconds = 0) {
        std::lock_guard lock(mutex_);
        answers_[path] = {std::move(body), status, waitMilliseconds};
    }
    // A still picture and a two-frame GIF.
    void servePng(const std::string& path, int waitMilliseconds = 0) {
        serve(path, pngBytes(4, 2), 200, waitMilliseconds);
    }
    void serveGif(const std::string& path, int waitMilliseconds = 0) {
        serve(path, gifBytes(4, 2, {filledFrame(4, 2, 1, 50), filledFrame(4, 2, 2, 50)}), 200, waitMilliseconds);
    }
    std::string url(const std::string& path) const { return server.url(path); }

    // Loads a scene of the view (of that type, reading the feed at feedPath on the server,
    // or at a bare feed name as the scene gives it) and the hidden picture; the view starts
    // in the first frame.
    template <class View>
    View& loadView(const std::string& type, const std::string& feedPath, bool withPicture = true) {
        const std::string picture = withPicture ? R"(, "promoImage": "@/Promo:Image")" : "";
        writeContent("scenes/promo.json", fmt::format(R"({{"objects": [
            {{"name": "Promo", "active": false, "components": [{{"type": "Image"}}, {{"type": "Button"}},
                {{"type": "AnimatedPicture"}}]}},
            {{"name": "View", "components": [{{"type": "{}", "fields": {{"urlPromo": "{}"{}}}}}]}}]}})",
                                                     type, feedPath.starts_with("/") ? url(feedPath) : feedPath,
                                                     picture));
        writeContent("build.json", R"({"scenes": ["scenes/promo.json"]})");
        EXPECT_TRUE(engine.scenes().readBuildList());
        engine.scenes().loadScene(0);
        engine.tick();
        View& view = *engine.find("View")->getComponent<View>();
        image_ = view.promoImage.get();
        return view;
    }

    // The view's picture (the scene's, when the view was loaded without it).
    platform::ui::Image& image() const { return *image_; }
    platform::AnimatedPicture& animated() const { return *image_->gameObject().getComponent<platform::AnimatedPicture>(); }
    bool shown() const { return image_ && image_->gameObject().activeSelf(); }
    void tap() const { image_->gameObject().getComponent<platform::ui::Button>()->click(); }

    // Runs frames until the condition holds or ten seconds of real time pass (a failure).
    template <class Condition>
    void frameUntil(Condition condition, const char* what) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) engine.runFrames(1);
        EXPECT_TRUE(condition()) << "never: " << what;
    }
    // Runs frames for a while of real time, for things that must not happen.
    void frameFor(int milliseconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < until) engine.runFrames(1);
    }
    // Advances game time to t seconds after `from`.
    void at(double from, double t) { engine.advance(from + t - engine.time()); }

    static std::size_t logCount(std::string_view text) {
        const auto lines = platform::Log::lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& l) {
            return l.text.find(text) != std::string::npos;
        }));
    }

private:
    platform::ui::Image* image_ = nullptr;
    LocalServer server;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
};

}  // namespace testing_support
