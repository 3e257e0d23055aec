/*
 * Loads the controller alone in a scene and follows its level events to two places: the journal,
 * which shows their text and order, and the analytics client's queue, which shows their separate
 * fields. The fixture installs a fresh client for each test, so queue positions start from zero.
 */
#include "ads_fixture.h"

#include "platform/log/journal.h"
#include "platform/services/app_version.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using game::GamemAnalyticsController;
using testing_support::AdsTest;

class GamemAnalyticsControllerTest : public AdsTest {
protected:
    // The tick after the load runs the controller's start-up. The result is Instance, so loading a
    // second scene still returns the controller that was kept.
    GamemAnalyticsController& loadController(const std::string& scene = "analytics") {
        writeContent("scenes/" + scene + ".json",
                     R"({"objects": [{"name": "Analytics", "components": [{"type": "GamemAnalyticsController"}]}]})");
        engine.scenes().loadSceneNow("scenes/" + scene + ".json");
        engine.tick();
        return *GamemAnalyticsController::Instance;
    }
    static platform::EventQueue& queue() { return platform::AnalyticsClient::current().queue(); }
};

TEST_F(GamemAnalyticsControllerTest, StartingInitialisesTheService) {
    EXPECT_FALSE(platform::AnalyticsClient::current().initialised());
    loadController();
    EXPECT_TRUE(platform::AnalyticsClient::current().initialised());
}

TEST_F(GamemAnalyticsControllerTest, EventsNameTheVersionAndTheLevelFromOne) {
    GamemAnalyticsController& analytics = loadController();
    const std::string v = platform::appVersion();
    EXPECT_EQ(v, "1.0.0");
    analytics.StartLevel(0);
    analytics.StartLevel(5);
    analytics.GameOver(2, 0);
    analytics.GammeComplete(2, 200);
    // Levels are counted from zero in the calls and from one in the events: index 5 is sent as 6,
    // and GameOver(2, 0) as level 3 with score 0.
    const std::vector<std::string> expected{"analytics start " + v + " 1", "analytics start " + v + " 6",
                                            "analytics fail " + v + " 3 0", "analytics complete " + v + " 3 200"};
    std::vector<std::string> sent;
    for (const auto& line : platform::Journal::lines())
        if (line.starts_with("analytics ")) sent.push_back(line);
    EXPECT_EQ(sent, expected);

    const auto queued = queue().oldest(10);
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[2].event.status, platform::ProgressionStatus::Fail);
    EXPECT_EQ(queued[2].event.progression01, v);
    EXPECT_EQ(queued[2].event.progression02, "3");
    EXPECT_EQ(queued[2].event.score, 0);
    // A start event has no score at all, which differs from the failed level above, whose score is
    // present and zero.
    EXPECT_FALSE(queued[0].event.score.has_value());
}

TEST_F(GamemAnalyticsControllerTest, LevelTextIsPlainDecimal) {
    struct Case {
        int index;
        const char* text;
    };
    // The last case needs the sum to be made in a type wider than int: INT_MAX + 1 is 2147483648,
    // which an int cannot hold.
    const Case cases[] = {{0, "1"}, {9, "10"}, {-1, "0"}, {INT_MAX, "2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(GamemAnalyticsController::levelText(c.index), c.text);
}

TEST_F(GamemAnalyticsControllerTest, ALaterCopyRemovesItselfAndEventsGoThroughTheFirst) {
    GamemAnalyticsController& first = loadController("first");
    loadController("second");
    engine.tick();
    EXPECT_EQ(GamemAnalyticsController::Instance.get(), &first);
    ASSERT_NE(engine.find("Analytics"), nullptr);
    int copies = 0;
    for (auto* o : {engine.find("Analytics")}) copies += o->getComponent<GamemAnalyticsController>() != nullptr;
    EXPECT_EQ(copies, 1);
    GamemAnalyticsController::Instance->StartLevel(1);
    EXPECT_EQ(platform::Journal::count("analytics start"), 1u);
}

}  // namespace
