/*
 * Builds the content of a gameplay test as JSON text and loads it into the engine by build index.
 * Construction opens the store, registers the components and writes the files that stay the same;
 * the gameplay scene is written anew on each load, from the options passed in. A test therefore
 * calls loadGameplay before the game and HUD accessors, which reach their objects through the
 * GameManager instance of the loaded scene. One store serves the whole test, across repeated
 * loads.
 */
#pragma once
// A small gameplay scene for level-flow tests: a game manager with six levels, the HUD
// with its panels and cash pool, and a store in memory. The build list holds the menu at
// index 1 and this scene at index 2.

#include "app/game_registry.h"
#include "core/util.h"
#include "level/game_manager.h"
#include "level/ui_manager.h"
#include "platform/indicators/waypoint_indicators.h"
#include "platform/store/store.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Options that gameplayScene writes into the scene text. Each entry of targets makes one level
// record, one root reference and one inactive root object. The constructor writes templates for
// levels 1 to 6, so a seventh entry would name a template that has no file.
struct GameplaySetup {
    std::vector<int> targets{3, 3, 4, 4, 5, 6};
    bool isTesting = false;
    int levelNumber = 1;
    // Zero leaves the children of CashPool an empty array, which is still valid JSON.
    int cashImages = 5;
};

class GameplayTest : public EngineTest {
protected:
    GameplayTest() {
        store = platform::Store::open(":memory:");
        // The current store is set as a raw pointer; ownership stays with the fixture's
        // unique_ptr.
        platform::Store::setCurrent(store.get());
        platform::WaypointIndicators::reset();
        // The scene text names components by type, such as "CashMove", so they are registered
        // before a scene is loaded.
        app::registerGameComponents(engine.registry());
        writeContent("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
        writeContent("scenes/first.json", R"({"objects": [{"name": "First"}]})");
        // The position in this array is the index that loadScene takes. The gameplay scene is
        // listed here before its file is written, which loadGameplay does.
        writeContent("build.json",
                     R"({"scenes": ["scenes/first.json", "scenes/menu.json", "scenes/gameplay.json"]})");
        // Each template places its content at x equal to the level number, so Level3Content stands
        // at (3, 0, 0).
        for (int i = 1; i <= 6; ++i)
            writeContent(fmt::format("templates/level{}.json", i),
                         fmt::format(R"({{"object": {{"name": "Level{}Content", "transform": {{"position": [{}, 0, 0]}}}}}})", i, i));
    }
    // The body of a destructor runs before the members are destroyed, so the current store is
    // cleared while the object still exists. Without this the pointer would dangle once the
    // fixture is gone.
    ~GameplayTest() override { platform::Store::setCurrent(nullptr); }

    // Writes the gameplay scene and loads it; the frame after the load has run.
    void loadGameplay(const GameplaySetup& setup = {}) {
        // The file has to be in place before loadScene(2) asks for it. A second call in the same
        // test overwrites it with the new options.
        writeContent("scenes/gameplay.json", gameplayScene(setup));
        EXPECT_TRUE(engine.scenes().readBuildList());
        engine.scenes().loadScene(2);
        engine.tick();
    }

    platform::GameObject* object(const std::string& path) const { return engine.find(path); }
    // Dereferenced without a check, so it is valid only once a gameplay scene has been loaded.
    game::GameManager& game() const { return *game::GameManager::Instance; }
    game::UiManager& hud() const { return *game().uiManager; }
    // Looks at the whole chain of parents: an active child of a hidden panel counts as not shown,
    // and so does a path that finds nothing.
    bool shown(const std::string& path) const {
        auto* o = object(path);
        return o != nullptr && o->activeInHierarchy();
    }

    static std::string gameplayScene(const GameplaySetup& setup) {
        std::string records, roots, levelRoots, pool;
        for (std::size_t i = 0; i < setup.targets.size(); ++i) {
            // The first record comes out as {"levelPreb": "templates/level1.json", "totalTarget":
            // 3} with the default targets; the later ones start with a comma.
            records += fmt::format(R"({}{{"levelPreb": "templates/level{}.json", "totalTarget": {}}})",
                                   i ? "," : "", i + 1, setup.targets[i]);
            roots += fmt::format(R"({}"@/Level{}")", i ? "," : "", i + 1);
            // Here the first entry has a comma too, because the list is appended after the Paths
            // object in the same array.
            levelRoots += fmt::format(R"(,{{"name": "Level{}", "active": false}})", i + 1);
        }
        for (int i = 0; i < setup.cashImages; ++i)
            pool += fmt::format(R"({}{{"name": "Cash{}", "active": false, "components": [{{"type": "CashMove"}}]}})",
                                i ? "," : "", i);
        // Doubled braces are literal JSON braces and each single pair takes an argument, in the
        // order of the list at the end: the pool fills CashPool and the level roots close the
        // object array. A placeholder added to the text needs its argument at the same place in
        // that list.
        return fmt::format(R"({{"objects": [
  {{"name": "Game", "components": [{{"type": "GameManager", "fields": {{
     "uiManager": "@/Canvas:UiManager", "levelManamger": [{}], "levelIntentiate": [{}],
     "isTesting": {}, "levelNumber": {}}}}}]}},
  {{"name": "Canvas", "components": [{{"type": "UiManager", "fields": {{
     "gamePlay": {{"panel": "@/Canvas/HUD", "cashParent": "@/Canvas/HUD/CashPool", "confetti": "@/Canvas/HUD/Confetti",
                  "cashTargetPositon": "@/Canvas/HUD/CashIcon", "textCurrentLevel": "@/Canvas/HUD/CurrentLevel",
                  "textNextLevel": "@/Canvas/HUD/NextLevel", "textCash": "@/Canvas/HUD/Cash", "levelBar": "@/Canvas/HUD/LevelBar"}},
     "levelComplete": {{"panel": "@/Canvas/LevelComplete", "CashCollectionControll": "@/Canvas/LevelComplete/Burst",
                       "textCash": "@/Canvas/LevelComplete/Reward"}},
     "levelFailed": {{"panel": "@/Canvas/LevelFailed"}},
     "loading": {{"panel": "@/Canvas/Loading", "sliderImage": "@/Canvas/Loading/Fill", "textLevelPrograss": "@/Canvas/Loading/Percent"}},
     "pathButton": {{"buttonOn": "@/Canvas/HUD/PathOn", "buttonOff": "@/Canvas/HUD/PathOff"}}}}}}],
   "children": [
    {{"name": "HUD", "children": [
      {{"name": "CurrentLevel", "components": [{{"type": "Text"}}]}},
      {{"name": "NextLevel", "components": [{{"type": "Text"}}]}},
      {{"name": "Cash", "components": [{{"type": "Text"}}]}},
      {{"name": "CashIcon", "transform": {{"position": [100, 1000, 0]}}}},
      {{"name": "LevelBar", "components": [{{"type": "Slider"}}]}},
      {{"name": "CashPool", "children": [{}]}},
      {{"name": "Confetti", "active": false}},
      {{"name": "PathOn"}},
      {{"name": "PathOff", "active": false}}]}},
    {{"name": "LevelComplete", "active": false, "children": [
      {{"name": "Reward", "components": [{{"type": "Text"}}]}},
      {{"name": "Burst", "components": [{{"type": "CashCollectionControll"}}]}}]}},
    {{"name": "LevelFailed", "active": false}},
    {{"name": "Loading", "active": false, "children": [
      {{"name": "Fill", "components": [{{"type": "Image"}}]}},
      {{"name": "Percent", "components": [{{"type": "Text"}}]}}]}}]}},
  {{"name": "Paths", "tag": "Paths", "children": [{{"name": "Line", "active": false}}]}}
  {}
]}})",
                           records, roots, setup.isTesting ? "true" : "false", setup.levelNumber, pool, levelRoots);
    }

    std::unique_ptr<platform::Store> store;
};

}  // namespace testing_support
