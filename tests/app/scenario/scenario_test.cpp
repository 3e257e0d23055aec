// Running a scenario script: a malformed script is refused whole, a failed line reports
// where it is, what was expected and what was found, the run ends with its tally, and a
// quit request is only written down.

#include "app/scenario/scenario_fixture.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ScenarioTest;
using app_testing::Wolf;
using testing::HasSubstr;
using testing::Not;

// Takes a path without the @/ that scripts write, such as Pack/Alpha, and looks in the active
// scene. The object must exist and carry a Wolf. The reference points at the live component, so it
// shows what the script changed.
Wolf& wolfAt(platform::Engine& engine, std::string_view path) {
    platform::GameObject* object = engine.scenes().activeScene()->find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->getComponent<Wolf>();
}

// The line goes second in a three-line script. The error is compared right after "den.scn:2:
// error: ", so it must be the start of the message but may leave off its end.
struct MalformedCase {
    const char* line;
    const char* error;
};

// A namespace-level string, so that the pointer from c_str() in the table stays valid. The
// brackets balance, which leaves the depth of 100 against a limit of 64 as the only fault.
const std::string kDeepList = "set @/Pack/Alpha:Wolf.den " + std::string(100, '[') + std::string(100, ']');

TEST_F(ScenarioTest, MalformedLineIsNamedAndNothingRuns) {
    // Parsing gets the text and no engine, so these faults are visible without the scene.
    // 3000000000 is refused because the line itself says int, whose largest value is 2147483647,
    // and 1e309 because it does not fit in a double.
    const MalformedCase cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"expect colour @/Pack red", "expect needs one of: active"},
        {"step -1", "bad number '-1' for step (it cannot be negative)"},
        {"frames 2 3", "unexpected '3' after the number of frames (usage: frames N)"},
        {"scene first", "bad number 'first' for scene (a whole number)"},
        {"expect active @/Pack maybe", "expected true or false for expect active, found 'maybe'"},
        {"expect active Pack true", "bad target 'Pack' (expected @/Path, @/Path:Type or @*Type)"},
        {"set @/Pack/Alpha.lives 4", "fields belong to components"},
        {"call @/Pack/Alpha:Wolf.SetLives four", "bad value 'four' (text goes in quotes: \"four\")"},
        {"expect log \"the moon", "quoted text is not closed"},
        {"store set coins long 5", "expected int, float or string, found 'long'"},
        {"store set coins int 3000000000", "bad number '3000000000' for an int (it must fit in 32 bits)"},
        {"\"Pack\" true", "a line starts with a command, not quoted text"},
        {"expect log \"tab\\there\"", "unknown escape \\t in quoted text (only \\\", \\\\ and \\n)"},
        {"expect count loud 1 \"howls\"", "expected log or journal, found 'loud'"},
        {"expect count log many \"howls\"", "bad number 'many' for expect count"},
        {"expect count journal 1", "missing count and text"},
        {"set @/Pack/Alpha:Wolf.den [1e309, 0, 0]", "bad value: the number 1e309 is out of range"},
        {"call @/Pack/Alpha:Wolf.SetLives 1e309", "bad number '1e309' (a number lies within ±1.7e308)"},
        {kDeepList.c_str(), "bad value: nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line sits between two good ones that would each leave a trace: the howl sets a
        // flag on Alpha and the last line stores a key. As neither may run, the cases need no
        // clean-up between them.
        const std::string script = std::string("call @/Pack/Alpha:Wolf.Howl\n") + c.line + "\nstore set ran int 1\n";
        const auto outcome = run(script);
        EXPECT_FALSE(outcome.result.ran);
        EXPECT_FALSE(outcome.result.ok());
        EXPECT_THAT(outcome.output, HasSubstr(std::string("den.scn:2: error: ") + c.error));
        EXPECT_THAT(outcome.output, HasSubstr("scenario not run: 1 malformed line\n"));
        // A refused script prints no tally, so the word passed must be absent.
        EXPECT_THAT(outcome.output, Not(HasSubstr("passed")));
        EXPECT_FALSE(wolfAt(engine, "Pack/Alpha").howling) << "the line before the bad one ran";
        EXPECT_FALSE(store().hasKey("ran")) << "the line after the bad one ran";
    }
}

TEST_F(ScenarioTest, EveryMalformedLineIsReportedAtOnce) {
    const auto outcome = run("# a den walk\nframes 1\nframes x\n\nexpect field @/Pack/Alpha:Wolf.lives\n");
    EXPECT_FALSE(outcome.result.ran);
    EXPECT_THAT(outcome.output, HasSubstr("den.scn:3: error: bad number 'x' for frames"));
    EXPECT_THAT(outcome.output, HasSubstr("den.scn:5: error: missing value"));
    EXPECT_THAT(outcome.output, HasSubstr("scenario not run: 2 malformed lines\n"));
    EXPECT_EQ(engine.frameCount(), 1u) << "only the fixture's load frame ran";
}

// The setup must succeed and be a command, not an expectation, because the tally is expected to
// read 0 passed. The report is the text that follows the repeated line and a colon.
struct FailureCase {
    const char* setup;  // line 1
    const char* line;   // line 2, which fails
    const char* report;
};

TEST_F(ScenarioTest, FailedLineReportsItsNumberWhatWasExpectedAndWhatWasFound) {
    // These lines are well formed and fail only against the running game. 1e20 is a fine number
    // until it meets an int field, and 1e39 fits a double but not the float inside a vec3. Scene
    // changes carry over from case to case: once Pack is hidden it stays so, and the case
    // expecting Alpha to be found shown has to come before it.
    const FailureCase cases[] = {
        {"frames 1", "expect active @/Stray true", "expected true, found false"},
        {"frames 1", "expect active @/Pack/Alpha false", "expected false, found true"},
        {"call @/Pack.setActive false", "expect active @/Pack/Beta true",
         "expected true, found false (shown itself, but under a hidden parent)"},
        {"frames 1", "expect field @/Pack/Alpha:Wolf.lives 4", "expected 4, found 2"},
        {"frames 1", "expect field @/Pack/Alpha:Wolf.packName \"South\"", "expected \"South\", found \"North\""},
        {"frames 1", "expect field @/Pack/Alpha:Wolf.den [1, 2, 4]", "expected [1, 2, 4], found [1, 2, 3]"},
        {"store set coins int 7", "expect store coins 5", "expected 5, found 7 (int)"},
        {"frames 1", "expect store coins 5", "expected 5, found absent"},
        {"frames 1", "expect log \"howls\"", "expected a log line containing \"howls\", found none"},
        {"call @/Pack/Alpha:Wolf.Howl", "expect nolog \"howls\"",
         "expected no log line containing \"howls\", found [info] Alpha howls at the moon"},
        {"frames 1", "expect journal \"quit\"", "expected a journal line containing \"quit\", found none"},
        // The scene was loaded before the run began, so its journal line does not count.
        {"frames 1", "expect count 1 \"scene loaded\"", "expected 1 journal lines containing \"scene loaded\", found 0"},
        {"frames 1", "call @/Pack/Nobody:Wolf.Howl", "no object at @/Pack/Nobody"},
        {"frames 1", "call @/Pack/Alpha:Wolf.Bite", "Wolf has no operation 'Bite'"},
        {"frames 1", "call @/Pack/Alpha:Wolf.SetLives", "SetLives needs an argument (a whole number)"},
        {"frames 1", "set @/Pack/Alpha:Wolf.lives \"many\"", "cannot set lives (int)"},
        {"frames 1", "set @/Pack/Alpha:Wolf.lives 1e20", "cannot set lives (int): number 1e+20 is out of range (-2147483648 to 2147483647)"},
        {"frames 1", "set @/Pack/Alpha:Wolf.den [0, 1e39, 0]", "cannot set den (vec3): number 1e+39 is out of range (-3.4e38 to 3.4e38)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The store outlives each run, so the 7 left by one case would otherwise be found by the
        // next, which expects coins to be absent.
        store().deleteKey("coins");
        const auto outcome = run(std::string(c.setup) + "\n" + c.line + "\n");
        EXPECT_TRUE(outcome.result.ran);
        EXPECT_EQ(outcome.result.failed, 1);
        EXPECT_FALSE(outcome.result.ok());
        EXPECT_THAT(outcome.output, HasSubstr(std::string("den.scn:2: failed: ") + c.line + ": " + c.report));
        EXPECT_THAT(outcome.output, testing::EndsWith("0 passed, 1 failed\n"));
    }
}

TEST_F(ScenarioTest, RunGoesOnAfterFailuresAndEndsWithItsTally) {
    const auto outcome = run(R"(expect active @/Pack true
expect active @/Stray true
call @/Pack/Nobody.setActive true
call @/Pack/Alpha:Wolf.SetLives 9
expect field @/Pack/Alpha:Wolf.lives 9
expect field @/Pack/Beta:Wolf.lives 9
step 0.5
expect field @/Pack/Beta:Wolf.lives 5
)");
    EXPECT_EQ(outcome.result.passed, 3);
    EXPECT_EQ(outcome.result.failed, 3);
    EXPECT_THAT(outcome.output, HasSubstr("den.scn:2: failed:"));
    EXPECT_THAT(outcome.output, HasSubstr("den.scn:3: failed:"));
    EXPECT_THAT(outcome.output, HasSubstr("den.scn:6: failed:"));
    // The leading line break checks that the tally stands on a line of its own.
    EXPECT_THAT(outcome.output, testing::EndsWith("\n3 passed, 3 failed\n"));
    EXPECT_EQ(wolfAt(engine, "Pack/Alpha").lives, 9);
}

TEST_F(ScenarioTest, AllHeldIsOk) {
    // The frames line is not in the tally, which is why three good lines give 2 passed. Beta's
    // speed is not set by the scene, so 2.5 is the component's default.
    const auto outcome = run("expect active @/Pack/Alpha true\nframes 2\nexpect field @/Pack/Beta:Wolf.speed 2.5\n");
    EXPECT_TRUE(outcome.result.ok());
    // The whole output is compared, so a line that holds must print nothing of its own.
    EXPECT_EQ(outcome.output, "2 passed, 0 failed\n");
}

TEST_F(ScenarioTest, QuitRequestIsJournalledAndTheRunGoesOn) {
    // Taken before the run, so that the time check at the end measures the script's step alone.
    const double before = engine.unscaledTime();
    // The step, the howl and the last expectation all come after the quit request, so a run that
    // stopped at the request would fail the checks below. The closing count also makes sure that
    // the later frames do not journal the request again.
    const auto outcome = run(R"(call @/Pack/Alpha:Wolf.Leave
expect journal "quit"
step 0.5
call @/Pack/Beta:Wolf.Howl
expect field @/Pack/Beta:Wolf.howling true
expect count 1 "quit"
)");
    EXPECT_TRUE(outcome.result.ok()) << outcome.output;
    // The three expectations count, while the two calls and the step do not.
    EXPECT_EQ(outcome.result.passed, 3);
    EXPECT_TRUE(engine.quitRequested());
    // The game clock must really have moved on by the half second after the quit request, give or
    // take one frame at 60 a second.
    EXPECT_NEAR(engine.unscaledTime() - before, 0.5, 1.0 / 60.0);
}

}  // namespace
