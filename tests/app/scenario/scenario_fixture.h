#pragma once
// A headless engine with a small den scene loaded (build index 0), a wolf component type
// registered for scripts to read, set and call, and an in-memory store: enough to run a
// scenario script and look at what it printed.

#include "app/scenario/scenario.h"

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include "platform/store/store.h"

#include <glm/vec3.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace app_testing {

struct Wolf : platform::Component {
    int lives = 3;
    float speed = 2.5f;
    bool howling = false;
    std::string packName = "Moonfang";
    glm::vec3 den{1, 2, 3};

    void Howl() {
        howling = true;
        platform::log::info("{} howls at the moon", gameObject().name());
    }
    void SetLives(int n) { lives = n; }
    void Leave() { engine().requestQuit(); }
    void Say(std::string words) { platform::log::info("{}", words); }
};

// The den: one wolf hidden on its own, a pack of two shown, and a trigger at the gate.
inline constexpr std::string_view kDenScene = R"({"objects": [
  {"name": "Stray", "active": false, "components": [{"type": "Wolf", "fields": {"lives": 1}}]},
  {"name": "Pack", "children": [
    {"name": "Alpha", "components": [{"type": "Wolf", "fields": {"lives": 2, "packName": "North"}}]},
    {"name": "Beta", "components": [{"type": "Wolf", "fields": {"lives": 5}}]}
  ]},
  {"name": "Gate", "components": [{"type": "Collider", "fields": {"isTrigger": true}}]}
]})";

struct RunOutcome {
    app::ScenarioResult result;
    std::string output;
};

// A script and how it should end: `failure` empty when it holds, otherwise the one failed
// line's message contains it.
struct ScriptCase {
    const char* script;
    const char* failure;
};

inline void expectOutcome(const RunOutcome& outcome, const ScriptCase& c) {
    ASSERT_TRUE(outcome.result.ran) << outcome.output;
    if (*c.failure == '\0') {
        EXPECT_TRUE(outcome.result.ok()) << outcome.output;
    } else {
        EXPECT_EQ(outcome.result.failed, 1) << outcome.output;
        EXPECT_THAT(outcome.output, testing::HasSubstr(c.failure));
    }
}

// A malformed script: nothing ran, and the error names the fault.
inline void expectRefused(const RunOutcome& outcome, const ScriptCase& c) {
    EXPECT_FALSE(outcome.result.ran);
    EXPECT_THAT(outcome.output, testing::HasSubstr(c.failure));
}

class ScenarioTest : public testing_support::EngineTest {
protected:
    ScenarioTest() : store_(platform::Store::open(":memory:")) {
        engine.registry()
            .component<Wolf>("Wolf")
            .field("lives", &Wolf::lives)
            .field("speed", &Wolf::speed)
            .field("howling", &Wolf::howling)
            .field("packName", &Wolf::packName)
            .field("den", &Wolf::den)
            .op("Howl", &Wolf::Howl)
            .op("SetLives", &Wolf::SetLives)
            .op("Leave", &Wolf::Leave)
            .op("Say", &Wolf::Say);
        writeContent("build.json", R"({"scenes": ["scenes/den.json"]})");
        writeContent("scenes/den.json", std::string(kDenScene));
        EXPECT_TRUE(engine.scenes().readBuildList());
        engine.scenes().loadScene(0);
        engine.tick();
        platform::Store::setCurrent(store_.get());
    }
    ~ScenarioTest() override { platform::Store::setCurrent(nullptr); }

    RunOutcome run(std::string_view script) {
        std::ostringstream out;
        const app::Scenario scenario = app::Scenario::parse(script, "den.scn");
        RunOutcome outcome;
        outcome.result = app::runScenario(scenario, engine, out);
        outcome.output = out.str();
        return outcome;
    }

    platform::Store& store() { return *store_; }

private:
    std::unique_ptr<platform::Store> store_;
};

}  // namespace app_testing
