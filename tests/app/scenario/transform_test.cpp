// An object's transform in a script: position, rotation (Euler degrees) and scale as the
// scene file gives them, relative to the parent, and the world position and rotation. Each
// is read and set; positions and scales match within a millimetre, rotations as rotations
// within 0.01 degrees.

#include "app/scenario/scenario_fixture.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ScenarioTest;
using app_testing::ScriptCase;

// The den: Pack holds Alpha and Beta; nothing has been moved, turned or scaled.
TEST_F(ScenarioTest, TransformIsReadAndSetThroughItsObject) {
    const ScriptCase cases[] = {
        {"expect field @/Pack/Alpha:Transform.position [0, 0, 0]\n"
         "expect field @/Pack/Alpha:Transform.rotation [0, 0, 0]\n"
         "expect field @/Pack/Alpha:Transform.scale [1, 1, 1]",
         ""},
        {"set @/Pack/Alpha:Transform.position [1.5, 0, -2]\nexpect field @/Pack/Alpha:Transform.position [1.5, 0, -2]", ""},
        {"set @/Stray:Transform.scale [2, 2, 2]\nexpect field @/Stray:Transform.scale [2, 2, 2]", ""},
        // Under a moved and turned parent: local values stay as set, world ones compose.
        {"set @/Pack:Transform.position [10, 0, 0]\nset @/Pack:Transform.rotation [0, 90, 0]\n"
         "set @/Pack/Alpha:Transform.position [0, 0, 2]\n"
         "expect field @/Pack/Alpha:Transform.position [0, 0, 2]\n"
         "expect field @/Pack/Alpha:Transform.worldPosition [12, 0, 0]\n"
         "expect field @/Pack/Alpha:Transform.worldRotation [0, 90, 0]",
         ""},
        {"set @/Pack:Transform.position [10, 0, 0]\nset @/Pack/Alpha:Transform.worldPosition [4, 1, 0]\n"
         "expect field @/Pack/Alpha:Transform.position [-6, 1, 0]",
         ""},
        {"set @/Pack:Transform.rotation [0, 90, 0]\nset @/Pack/Alpha:Transform.worldRotation [0, 90, 0]\n"
         "expect field @/Pack/Alpha:Transform.rotation [0, 0, 0]",
         ""},
        // Within a millimetre, and not beyond.
        {"set @/Pack/Alpha:Transform.position [3, 0, 0]\nexpect field @/Pack/Alpha:Transform.position [3.0009, 0, -0.0009]", ""},
        {"set @/Pack/Alpha:Transform.position [3, 0, 0]\nexpect field @/Pack/Alpha:Transform.position [3.002, 0, 0]",
         "expected [3.002, 0, 0], found [3, 0, 0]"},
        // One turn, written more than one way; a hair's difference matches, a visible one not.
        {"set @/Pack/Alpha:Transform.rotation [0, 200, 0]\nexpect field @/Pack/Alpha:Transform.rotation [0, -160, 0]", ""},
        {"set @/Pack/Alpha:Transform.rotation [0, 180, 0]\nexpect field @/Pack/Alpha:Transform.rotation [180, 0, 180]", ""},
        {"set @/Pack/Alpha:Transform.rotation [0, 0, 0]\nexpect field @/Pack/Alpha:Transform.rotation [0, 360, 0]", ""},
        {"set @/Pack/Alpha:Transform.rotation [30, 45, 60]\nexpect field @/Pack/Alpha:Transform.rotation [30.005, 45, 60]", ""},
        {"set @/Pack/Alpha:Transform.rotation [30, 45, 60]\nexpect field @/Pack/Alpha:Transform.rotation [30.05, 45, 60]",
         "expected [30.05, 45, 60], found"},
        {"set @/Pack/Alpha:Transform.rotation [0, 90, 0]\nexpect field @/Pack/Alpha:Transform.rotation [0, 0, 90]",
         "expected [0, 0, 90], found [0, 90, 0]"},
        // Not a vector: compared, and refused, as any value.
        {"expect field @/Pack/Alpha:Transform.scale 1", "expected 1, found [1, 1, 1]"},
        {"expect field @/Pack/Alpha:Transform.rotation [0, 0]", "expected [0, 0], found [0, 0, 0]"},
        {"set @/Pack/Alpha:Transform.position [1, 2]", "cannot set position (vec3)"},
        {"set @/Pack/Alpha:Transform.scale \"big\"", "cannot set scale (vec3)"},
        {"expect field @/Pack/Alpha:Transform.size [1, 1, 1]", "Transform has no field 'size'"},
        {"expect field @*Transform.position [0, 0, 0]", "Transform belongs to an object: name it by path"},
        {"expect field @/Pack/Cub:Transform.position [0, 0, 0]", "no object at @/Pack/Cub"},
        {"call @/Pack:Transform.Spin", "Transform has no operation 'Spin'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        expectOutcome(run(c.script), c);
        run("set @/Pack:Transform.position [0, 0, 0]\nset @/Pack:Transform.rotation [0, 0, 0]\n"
            "set @/Pack/Alpha:Transform.position [0, 0, 0]\nset @/Pack/Alpha:Transform.rotation [0, 0, 0]");
    }
}

}  // namespace
