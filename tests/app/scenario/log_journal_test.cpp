// Log and journal expectations: which of the two a line looks in, counting in either, the
// negative forms, and quoted text with \n and \" escapes.

#include "app/scenario/scenario_fixture.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ScenarioTest;
using app_testing::ScriptCase;

// Howl logs "<name> howls at the moon"; Leave journals "quit"; Say logs its words.
TEST_F(ScenarioTest, LogAndJournalLinesAreCountedWhereTheLineSays) {
    const ScriptCase cases[] = {
        {"call @/Pack/Alpha:Wolf.Howl\ncall @/Pack/Beta:Wolf.Howl\nexpect count log 2 \"howls at the moon\"", ""},
        // A log line is not a journal line, and the other way round.
        {"call @/Pack/Alpha:Wolf.Howl\nexpect count journal 0 \"howls\"\nexpect count 0 \"howls\"", ""},
        {"call @/Pack/Alpha:Wolf.Leave\nexpect count log 0 \"quit\"\nexpect count journal 1 \"quit\"\n"
         "expect count 1 \"quit\"",
         ""},
        {"call @/Pack/Alpha:Wolf.Howl\nexpect count log 3 \"howls\"", "expected 3 log lines containing \"howls\", found 1"},
        {"call @/Pack/Alpha:Wolf.Howl\nexpect count journal 1 \"howls\"",
         "expected 1 journal lines containing \"howls\", found 0"},
        {"expect nojournal \"quit\"", ""},
        {"call @/Pack/Alpha:Wolf.Leave\nexpect nojournal \"quit\"",
         "expected no journal line containing \"quit\", found quit"},
        {"call @/Pack/Alpha:Wolf.Howl\nexpect nojournal \"howls\"", ""},
        // Escapes: a line break and quotes inside quoted text.
        {"call @/Pack/Alpha:Wolf.Say \"first\\nsecond\"\nexpect log \"first\\nsecond\"\nexpect count log 1 \"t\\ns\"", ""},
        {"call @/Pack/Alpha:Wolf.Say \"a \\\"quoted\\\" word\"\nexpect log \"\\\"quoted\\\"\"", ""},
        {"call @/Pack/Alpha:Wolf.Say \"back\\\\slash\"\nexpect log \"k\\\\s\"", ""},
        // The report keeps the escapes, so it stays on one line.
        {"call @/Pack/Alpha:Wolf.Say \"first\\nsecond\"\nexpect log \"first second\\n\"",
         "expected a log line containing \"first second\\n\", found none"},
        {"set @/Pack/Alpha:Wolf.packName \"North\\nRidge\"\nexpect field @/Pack/Alpha:Wolf.packName \"North\"",
         "expected \"North\", found \"North\\nRidge\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        expectOutcome(run(c.script), c);
    }
}

TEST_F(ScenarioTest, AFailedLineWithALineBreakIsReportedOnOneLine) {
    const auto outcome = run("expect journal \"scene\\nloaded\"\n");
    EXPECT_THAT(outcome.output,
                testing::StartsWith("den.scn:1: failed: expect journal \"scene\\nloaded\": expected a journal line "
                                    "containing \"scene\\nloaded\", found none\n"));
}

}  // namespace
