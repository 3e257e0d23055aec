// Targets in a script: an object by path (shown or hidden), a component of a type on it,
// and the first component of a type in the loaded scenes, preferring one on an object that
// is active in the hierarchy.

#include "app/scenario/scenario_fixture.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ScenarioTest;
using testing::HasSubstr;

struct TargetCase {
    const char* script;
    const char* failure;  // empty when the script holds
};

// The den: Stray (hidden, lives 1), Pack/Alpha (lives 2), Pack/Beta (lives 5), Gate (a trigger).
TEST_F(ScenarioTest, TargetsResolveInTheLoadedScenes) {
    const TargetCase cases[] = {
        {"expect field @/Pack/Alpha:Wolf.lives 2", ""},
        {"expect field @/Stray:Wolf.lives 1", ""},
        {"expect active @/Stray false", ""},
        {"expect field @/Gate:Collider.isTrigger true", ""},
        // Stray comes first in the file but is hidden; Alpha is the first one shown.
        {"expect field @*Wolf.lives 2", ""},
        {"call @*Wolf.Howl\nexpect field @/Pack/Alpha:Wolf.howling true\nexpect field @/Stray:Wolf.howling false", ""},
        {"expect field @*Collider.isTrigger true", ""},
        // With the pack hidden no wolf is shown, so the first in file order answers.
        {"call @/Pack.setActive false\nexpect field @*Wolf.lives 1", ""},
        // Beta is hidden; Alpha is still the first shown.
        {"call @/Pack/Beta.setActive false\nexpect field @*Wolf.lives 2", ""},
        {"expect field @/Pack/Nobody:Wolf.lives 2", "no object at @/Pack/Nobody"},
        {"expect active @/Pack/Alpha/Cub true", "no object at @/Pack/Alpha/Cub"},
        {"expect field @/Pack/Alpha:Collider.isTrigger true", "object @/Pack/Alpha has no Collider component"},
        {"expect field @/Pack/Alpha:Bear.lives 2", "unknown component type 'Bear'"},
        {"expect field @*Bear.lives 2", "unknown component type 'Bear'"},
        {"expect field @*GameObject.lives 2", "'GameObject' is not a component type"},
        {"expect field @/Pack/Alpha:Wolf.teeth 2", "Wolf has no field 'teeth'"},
        {"call @/Pack/Alpha.Howl", "GameObject has no operation 'Howl'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto outcome = run(c.script);
        if (*c.failure == '\0') {
            EXPECT_TRUE(outcome.result.ok()) << outcome.output;
        } else {
            EXPECT_EQ(outcome.result.failed, 1) << outcome.output;
            EXPECT_THAT(outcome.output, HasSubstr(c.failure));
        }
        run("call @/Pack.setActive true\ncall @/Pack/Beta.setActive true");
    }
}

TEST_F(ScenarioTest, FirstOfTypeFindsNothingOnceEveryOneIsDestroyed) {
    for (const char* path : {"Stray", "Pack"}) engine.destroy(*engine.scenes().activeScene()->find(path));
    const auto outcome = run("expect field @*Wolf.lives 1\nframes 1\nexpect field @*Wolf.lives 1");
    EXPECT_EQ(outcome.result.failed, 2);
    EXPECT_THAT(outcome.output, HasSubstr("den.scn:1: failed: expect field @*Wolf.lives 1: no Wolf in the loaded scenes"));
    EXPECT_THAT(outcome.output, HasSubstr("den.scn:3: failed: expect field @*Wolf.lives 1: no Wolf in the loaded scenes"));
}

}  // namespace
