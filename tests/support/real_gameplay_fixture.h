#pragma once
// The real gameplay scene from the game's own content, loaded on level 1 with a store in
// memory; the frame after the load has run.

#include "app/game_registry.h"
#include "core/util.h"
#include "platform/store/store.h"
#include "support/engine_fixture.h"

#include <memory>

namespace testing_support {

class RealGameplayTest : public EngineTest {
protected:
    void SetUp() override {
        store = platform::Store::open(":memory:");
        platform::Store::setCurrent(store.get());
        app::registerGameComponents(engine.registry());
        engine.content().setRoot(MOONFANG_TEST_CONTENT_DIR);
        ASSERT_TRUE(engine.scenes().readBuildList());
        game::Util::currentLevel = 0;
        engine.scenes().loadScene(2);
        engine.tick();
    }
    void TearDown() override { platform::Store::setCurrent(nullptr); }

    std::unique_ptr<platform::Store> store;
};

}  // namespace testing_support
