// How an expectation compares values: numbers as numbers (within 1e-4 unless both are
// whole), booleans and text exactly, lists element by element, and "absent" for a store key
// that is not there.

#include "app/scenario/scenario_fixture.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ScenarioTest;
using testing::HasSubstr;

// One row of a comparison table. The default for found lets rows that hold leave it out, as check
// reads it only for a failure.
struct ComparisonCase {
    const char* line;
    bool holds;
    const char* found = "";  // what a failure reports as found
};

// Adds to the scenario fixture a single step, check, which runs one script line and compares its
// verdict with the row.
class ValuesTest : public ScenarioTest {
protected:
    void check(const ComparisonCase& c) {
        SCOPED_TRACE(c.line);
        const auto outcome = run(c.line);
        EXPECT_EQ(outcome.result.ok(), c.holds) << outcome.output;
        if (!c.holds) {
            // The comma before and the newline after pin the whole reported value: a row with
            // found "2" matches ", found 2" at the end of a line, but not ", found 2.5".
            EXPECT_THAT(outcome.output, HasSubstr(std::string(", found ") + c.found + "\n"));
        }
    }
};

// Alpha has lives 2, speed 2.5, howling false, packName "North" and den [1, 2, 3].
TEST_F(ValuesTest, FieldsCompareByType) {
    // The speed rows lie on both sides of the 1e-4 tolerance: 2.50009 is 0.00009 away from 2.5 and
    // holds, 2.5002 is 0.0002 away and fails. The rows that mix types show that nothing is
    // converted: 0 is not false, and "2" in quotes is not the number 2.
    const ComparisonCase cases[] = {
        {"expect field @/Pack/Alpha:Wolf.speed 2.5", true},
        {"expect field @/Pack/Alpha:Wolf.speed 2.50009", true},
        {"expect field @/Pack/Alpha:Wolf.speed 2.49992", true},
        {"expect field @/Pack/Alpha:Wolf.speed 2.5002", false, "2.5"},
        {"expect field @/Pack/Alpha:Wolf.speed 2.4998", false, "2.5"},
        {"expect field @/Pack/Alpha:Wolf.lives 2", true},
        {"expect field @/Pack/Alpha:Wolf.lives 2.0", true},
        {"expect field @/Pack/Alpha:Wolf.lives 3", false, "2"},
        {"expect field @/Pack/Alpha:Wolf.lives true", false, "2"},
        {"expect field @/Pack/Alpha:Wolf.lives \"2\"", false, "2"},
        {"expect field @/Pack/Alpha:Wolf.howling false", true},
        {"expect field @/Pack/Alpha:Wolf.howling true", false, "false"},
        {"expect field @/Pack/Alpha:Wolf.howling 0", false, "false"},
        {"expect field @/Pack/Alpha:Wolf.howling \"false\"", false, "false"},
        {"expect field @/Pack/Alpha:Wolf.packName \"North\"", true},
        {"expect field @/Pack/Alpha:Wolf.packName \"north\"", false, "\"North\""},
        {"expect field @/Pack/Alpha:Wolf.packName \"North \"", false, "\"North\""},
        {"expect field @/Pack/Alpha:Wolf.den [1, 2, 3.00005]", true},
        {"expect field @/Pack/Alpha:Wolf.den [1, 2]", false, "[1, 2, 3]"},
        {"expect field @/Pack/Alpha:Wolf.den [1, 2, 3.001]", false, "[1, 2, 3]"},
    };
    // The rows only read Alpha's fields, so they need no reset in between and their order does not
    // matter.
    for (const auto& c : cases) check(c);
}

TEST_F(ValuesTest, StoreComparesByTypeAndKnowsAbsentKeys) {
    store().setInt("coins", 5);
    store().setFloat("volume", 0.8f);
    store().setString("wolfName", "Luna");
    // A store failure names the stored type after the value, as in "5 (int)", which a field
    // failure does not. The value 5.00001 holds against the int 5 because only one side is whole,
    // so the tolerance applies.
    const ComparisonCase cases[] = {
        {"expect store coins 5", true},
        {"expect store coins 5.00001", true},
        {"expect store coins 6", false, "5 (int)"},
        {"expect store coins \"5\"", false, "5 (int)"},
        {"expect store coins absent", false, "5 (int)"},
        {"expect store volume 0.8", true},
        {"expect store volume 0.81", false, "0.8 (float)"},
        {"expect store wolfName \"Luna\"", true},
        {"expect store wolfName \"luna\"", false, "\"Luna\" (string)"},
        {"expect store wolfName absent", false, "\"Luna\" (string)"},
        {"expect store howlCount absent", true},
        // An absent key is not its default value.
        {"expect store howlCount 0", false, "absent"},
        {"expect store howlCount \"\"", false, "absent"},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(ValuesTest, StoreWritesDuringTheRunAreSeenByLaterLines) {
    const auto outcome = run(R"(expect store coins absent
store set coins int 12
store set volume float 0.25
store set wolfName string "Luna of the North"
expect store coins 12
expect store volume 0.25
expect store wolfName "Luna of the North"
)");
    EXPECT_TRUE(outcome.result.ok()) << outcome.output;
    // Only expectations count as passed: of the seven lines three are writes, which leaves 4.
    EXPECT_EQ(outcome.result.passed, 4);
    // Reads the test's own store, so the writes are shown to land there and not just in what the
    // script sees.
    EXPECT_EQ(store().getInt("coins"), 12);
    EXPECT_EQ(store().getString("wolfName"), "Luna of the North");
}

TEST_F(ValuesTest, SetAndCallTakeTheSameValues) {
    const auto outcome = run(R"(set @/Pack/Beta:Wolf.speed 4.75
set @/Pack/Beta:Wolf.packName "South"
set @/Pack/Beta:Wolf.den [0, 0.5, -2]
call @/Pack/Beta:Wolf.SetLives 8
expect field @/Pack/Beta:Wolf.speed 4.75
expect field @/Pack/Beta:Wolf.packName "South"
expect field @/Pack/Beta:Wolf.den [0, 0.5, -2]
expect field @/Pack/Beta:Wolf.lives 8
)");
    EXPECT_TRUE(outcome.result.ok()) << outcome.output;
    // The three set lines and the call add nothing to passed; the 4 are the expect lines that read
    // their effects back.
    EXPECT_EQ(outcome.result.passed, 4);
}

}  // namespace
