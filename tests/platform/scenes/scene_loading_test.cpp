// Loading scenes by build index: at the next frame or over several frames with progress,
// single and additive, unloading, notifications and objects kept across loads.

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using platform::LoadMode;

// Names count from 0, so "First" with 2 gives First0 and First1, and a count of 0 gives an empty
// list. The prefix goes into the JSON unescaped.
std::string sceneWithObjects(const std::string& prefix, int count) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::string(R"({"name": ")") + prefix + std::to_string(i) + "\"}";
    return text + "]}";
}

class SceneLoadingTest : public testing_support::EngineTest {
protected:
    // The position in the build list is the index: first is 0, menu 1, big 2. The list is read
    // before scene 0 is asked for, and the tick carries out that load. EXPECT is used because
    // gtest's ASSERT macros do not work in a constructor.
    SceneLoadingTest() {
        writeContent("build.json", R"({"scenes": ["scenes/first.json", "scenes/menu.json", "scenes/big.json"]})");
        writeContent("scenes/first.json", sceneWithObjects("First", 2));
        writeContent("scenes/menu.json", sceneWithObjects("Menu", 3));
        writeContent("scenes/big.json", sceneWithObjects("Big", 1500));
        EXPECT_TRUE(engine.scenes().readBuildList());
        engine.scenes().loadScene(0);
        engine.tick();
    }
    std::vector<int> loadedIndices() {
        std::vector<int> indices;
        for (auto* scene : engine.scenes().loadedScenes()) indices.push_back(scene->buildIndex());
        return indices;
    }
};

TEST_F(SceneLoadingTest, LoadTakesEffectAtTheStartOfTheNextFrame) {
    engine.scenes().loadScene(1);
    EXPECT_NE(engine.find("First0"), nullptr);
    engine.tick();
    EXPECT_EQ(engine.find("First0"), nullptr);
    EXPECT_NE(engine.find("Menu2"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 1);
    // The first line is the fixture's own load. After it, the old scene is unloaded before the new
    // one is reported as loaded.
    EXPECT_THAT(platform::Journal::lines(), testing::ElementsAre("scene loaded 0", "scene unloaded 0", "scene loaded 1"));
}

TEST_F(SceneLoadingTest, AsyncLoadReportsProgressUpTo90PercentThenReplacesTheScene) {
    auto op = engine.scenes().loadSceneAsync(2);
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<float> seen;
    // Capped at 100 frames, so that a load that does not finish fails the ASSERT below instead of
    // hanging the test.
    for (int frame = 0; frame < 100 && !op->isDone(); ++frame) {
        engine.tick();
        // Progress is sampled only while the load is under way, so the value of a finished load
        // stays out of the list and the 0.9 ceiling can be checked on its last entry.
        if (!op->isDone()) {
            seen.push_back(op->progress());
            EXPECT_NE(engine.find("First0"), nullptr) << "the old scene stays until the new one is ready";
        }
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    ASSERT_GE(seen.size(), 3u) << "a big scene loads over several frames";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LE(seen.back(), 0.9f);
    EXPECT_GT(seen.front(), 0.0f);
    EXPECT_EQ(engine.find("First0"), nullptr);
    EXPECT_NE(engine.find("Big1499"), nullptr);
    EXPECT_EQ(platform::Journal::count("scene loaded 2"), 1u);
}

TEST_F(SceneLoadingTest, AdditiveLoadKeepsTheOldSceneAndUnloadRemovesOne) {
    std::vector<std::string> events;
    engine.scenes().onSceneLoaded([&](platform::Scene& s, LoadMode) { events.push_back("loaded " + s.name()); });
    int unloadedListener = engine.scenes().onSceneUnloaded([&](platform::Scene& s) { events.push_back("unloaded " + s.name()); });

    auto load = engine.scenes().loadSceneAsync(1, LoadMode::Additive);
    engine.runFrames(5);
    ASSERT_TRUE(load->isDone());
    // The last entry is a loaded scene without a place in the build list, so its index is -1.
    EXPECT_THAT(loadedIndices(), testing::ElementsAre(0, 1, -1));
    EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 0) << "an additive load leaves the active scene";

    auto unload = engine.scenes().unloadSceneAsync(0);
    EXPECT_FALSE(unload->isDone());
    engine.tick();
    EXPECT_TRUE(unload->isDone());
    EXPECT_THAT(loadedIndices(), testing::ElementsAre(1, -1));
    EXPECT_THAT(events, testing::ElementsAre("loaded menu", "unloaded first"));

    engine.scenes().removeListener(unloadedListener);
    // A single load, so the menu scene is replaced, yet no "unloaded menu" is recorded because
    // that listener was removed just before.
    engine.scenes().loadScene(0);
    engine.tick();
    EXPECT_THAT(events, testing::ElementsAre("loaded menu", "unloaded first", "loaded first"));
}

TEST_F(SceneLoadingTest, KeptObjectsSurviveLoadsAndOnlyRootsCanBeKept) {
    platform::GameObject& manager = engine.createObject("AdsManager");
    platform::GameObject& child = engine.createObject("Child", engine.find("First1"));
    engine.scenes().keepAcrossLoads(manager);
    // Child sits under First1 and is not a root, so the request is refused with a log entry and
    // Child goes with its scene at the next load.
    engine.scenes().keepAcrossLoads(child);
    EXPECT_TRUE(platform::Log::contains("not a root object"));

    engine.scenes().loadScene(1);
    engine.tick();
    // A second load checks that being kept lasts beyond the first one.
    engine.scenes().loadScene(2);
    engine.tick();
    EXPECT_EQ(engine.find("AdsManager"), &manager);
    EXPECT_EQ(engine.find("Child"), nullptr);
}

TEST_F(SceneLoadingTest, SceneOutsideTheBuildListIsAnErrorAndChangesNothing) {
    // The build list has indices 0 to 2. A bad index still gives back an operation that can be
    // polled, and it ends both done and failed.
    auto op = engine.scenes().loadSceneAsync(7);
    engine.tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(platform::Log::contains("there is no scene 7 in the build list"));
    EXPECT_NE(engine.find("First0"), nullptr);
}

TEST_F(SceneLoadingTest, TimeScaleZeroDoesNotHoldUpALoad) {
    engine.setTimeScale(0);
    auto op = engine.scenes().loadSceneAsync(1);
    // Loading moves on with frames, not with game time, so it finishes at scale 0.
    engine.runFrames(5);
    EXPECT_TRUE(op->isDone());
}

}  // namespace

namespace {

TEST_F(SceneLoadingTest, ARootAskedToGoAndUnloadedInTheSameFrameIsFreedOnce) {
    // Both the destroy request and the unloading of its scene lead to this root being freed. A
    // reference is held because it reads empty afterwards, where a plain pointer would dangle.
    platform::Ref<platform::GameObject> first(engine.find("First0"));
    engine.destroy(*first);
    engine.scenes().loadScene(1);
    engine.tick();
    EXPECT_FALSE(first);
    EXPECT_NE(engine.find("Menu0"), nullptr);
}

}  // namespace
