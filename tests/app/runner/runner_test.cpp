// The moonfang program: its command line, its exit codes, the store it keeps between runs
// with --store, the random seed it takes with --seed, and the menu demo it plays by default.

#include "app/runner/runner.h"
#include "support/program_run.h"

#include "platform/store/temp_folder.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/services/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing_support::NoDisplay;
using testing_support::runMoonfang;
using testing_support::ProgramRun;

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class RunnerTest : public ::testing::Test {
protected:
    // The program runs inside the test process and shares its static log and journal. They are
    // cleared so that lines left by an earlier test can neither satisfy nor break a check here.
    RunnerTest() {
        platform::Log::clear();
        platform::Journal::clear();
    }

    // A second call with the same name overwrites the first script, so a test that needs two
    // scripts at once must name them apart.
    std::string scenario(const std::string& text, const std::string& name = "walk.scn") {
        const std::string path = folder.file(name);
        platform::testing::writeBytes(path, text);
        return path;
    }

    // Runs a script headless against the real content, with a fixed seed unless told otherwise.
    ProgramRun runScript(const std::string& text, std::vector<std::string> extra = {"--seed", "1"}) {
        // The extra arguments replace the default seed instead of adding to it: a caller that
        // passes only --store or --content runs unseeded.
        std::vector<std::string> args = {"--headless", "--scenario", scenario(text)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runMoonfang(args);
    }

    platform::testing::TempFolder folder;
};

struct TallyCase {
    const char* script;
    int exitCode;
    const char* tally;
    const char* report = "";
};

TEST_F(RunnerTest, ExitCodeAndTallyFollowTheExpectations) {
    // The third script has no expectations and passes with 0 and 0, so a run passes when nothing
    // failed, not when something was checked. The last one shows that a command that cannot be
    // carried out counts as a failure, although it is no expectation: the build list holds scenes
    // 0 to 2, so 7 does not load.
    const TallyCase cases[] = {
        {"scene 1\nexpect active @/Canvas/MainMenu true\nexpect journal \"scene loaded 1\"\n", app::kExitPassed,
         "2 passed, 0 failed"},
        {"scene 1\nexpect active @/Canvas/ShopPanel true\nexpect active @/Canvas/MainMenu true\n", app::kExitFailed,
         "1 passed, 1 failed", ":2: failed: expect active @/Canvas/ShopPanel true: expected true, found false"},
        {"scene 2\nstep 1\n", app::kExitPassed, "0 passed, 0 failed"},
        {"scene 7\n", app::kExitFailed, "0 passed, 1 failed",
         ":1: failed: scene 7: scene 7 did not load: cannot load the scene: there is no scene 7 in the build list (it has 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ProgramRun run = runScript(c.script);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        // The tally must close the output. The fixed seed from runScript keeps the hint on
        // repeating a random run out of the failing cases.
        EXPECT_THAT(run.out, EndsWith(std::string(c.tally) + "\n"));
        EXPECT_THAT(run.out, HasSubstr(c.report));
    }
}

TEST_F(RunnerTest, MalformedScriptIsAUsageErrorAndNothingRuns) {
    const std::string storePath = folder.file("progress.db");
    const std::string path = scenario("store set ran int 1\nscene 1\nexpect active @/Canvas true\nstep x\nframes -2\n");
    const ProgramRun run = runMoonfang({"--headless", "--scenario", path, "--store", storePath});
    EXPECT_EQ(run.exitCode, app::kExitUsage);
    // Both bad lines are reported in one run, each with its own line number, so reading goes on
    // after the first error.
    EXPECT_THAT(run.err, HasSubstr(path + ":4: error: bad number 'x' for step"));
    EXPECT_THAT(run.err, HasSubstr(path + ":5: error: bad number '-2' for frames"));
    EXPECT_THAT(run.err, HasSubstr("scenario not run: 2 errors"));
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(storePath)) << "the store was opened";
    EXPECT_THAT(platform::Journal::lines(), testing::IsEmpty()) << "a scene was loaded";
}

TEST_F(RunnerTest, UnreadableScenarioIsAUsageError) {
    // Only the path is built; the file is never written, so opening it must fail.
    const std::string path = folder.file("nowhere.scn");
    const ProgramRun run = runMoonfang({"--headless", "--scenario", path});
    EXPECT_EQ(run.exitCode, app::kExitUsage);
    EXPECT_THAT(run.err, HasSubstr(path + ": error: the scenario file cannot be read"));
}

TEST_F(RunnerTest, AFolderOrADeviceAsScenarioIsAUsageError) {
    // An empty name gives the folder itself. The device can be opened but never reaches an end, so
    // the kind of file has to be checked before reading, or the run would not finish.
    for (const std::string path : {folder.file(""), std::string("/dev/zero")}) {
        const ProgramRun run = runMoonfang({"--headless", "--scenario", path});
        EXPECT_EQ(run.exitCode, app::kExitUsage) << path;
        EXPECT_THAT(run.err, HasSubstr(path + ": error: the scenario file cannot be read: not a regular file"));
        EXPECT_THAT(run.out, testing::Not(HasSubstr("passed")));
    }
}

// One command line and a part of the message it must produce on stderr.
struct CommandLineCase {
    std::vector<std::string> args;
    std::string error;
};

TEST_F(RunnerTest, BadCommandLineIsAUsageErrorAndRunsNothing) {
    // This scenario is valid and would pass, so each row that uses it can only be refused for its
    // other arguments.
    const std::string good = scenario("scene 1\nexpect active @/Canvas true\n");
    // Some rows sit at the edge of what a number parser accepts: inf can be read as a number but
    // is no usable frame length, and 7wolves starts with digits but must be refused as a whole. An
    // option with nothing after its equals sign is treated like one with no value at all.
    const CommandLineCase cases[] = {
        {{"--bogus"}, "moonfang: unknown option '--bogus' (see moonfang --help)"},
        {{"--headless", "--scenario", good, "--verbose"}, "unknown option '--verbose'"},
        {{"-x"}, "unknown option '-x'"},
        {{"walk.scn"}, "unexpected argument 'walk.scn'"},
        {{"--headless"}, "--headless needs --scenario FILE"},
        {{"--scenario", good}, "a scenario runs headless: add --headless (or --watch to see it)"},
        {{"--demo", "--headless", "--scenario", good}, "--scenario and --demo cannot be used together"},
        {{"--headless", "--scenario"}, "option --scenario needs a value"},
        {{"--headless", "--scenario="}, "option --scenario needs a value"},
        {{"--help=yes"}, "option --help takes no value"},
        {{"--headless", "--scenario", good, "--dt", "0"}, "--dt needs a number of seconds above 0, not '0'"},
        {{"--headless", "--scenario", good, "--dt", "fast"}, "--dt needs a number of seconds above 0, not 'fast'"},
        {{"--headless", "--scenario", good, "--dt=inf"}, "--dt needs a number of seconds above 0, not 'inf'"},
        {{"--headless", "--scenario", good, "--seed", "-3"}, "--seed needs a whole number from 0 up, not '-3'"},
        {{"--headless", "--scenario", good, "--seed", "7wolves"}, "--seed needs a whole number from 0 up"},
        {{"--headless", "--scenario", good, "--content", folder.file("no-content")}, "moonfang: no content folder at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProgramRun run = runMoonfang(c.args);
        EXPECT_EQ(run.exitCode, app::kExitUsage);
        EXPECT_THAT(run.err, HasSubstr(c.error));
        // A tally line would mean that a scenario or the demo had run in spite of the error.
        EXPECT_THAT(run.out, Not(HasSubstr("passed")));
    }
    EXPECT_THAT(platform::Journal::lines(), testing::IsEmpty()) << "a scene was loaded";
}

TEST_F(RunnerTest, HelpShowsTheUsage) {
    // Help that was asked for is a success and goes to stdout, while usage errors go to stderr
    // with their own exit code.
    const ProgramRun run = runMoonfang({"--help"});
    EXPECT_EQ(run.exitCode, app::kExitPassed);
    EXPECT_THAT(run.out, HasSubstr("moonfang --headless --scenario FILE"));
    EXPECT_THAT(run.out, HasSubstr("exit codes: 0 every expectation held, 1 some failed, 2 a bad command line or script"));
}

TEST_F(RunnerTest, StoreKeepsValuesAcrossRunsOnlyWithAStorePath) {
    const std::string storePath = folder.file("progress.db");
    // The absent check proves that the store starts empty, so the values found by the second run
    // can only come from this one.
    const ProgramRun first = runScript(
        "expect store coins absent\nstore set coins int 40\nstore set wolfName string \"Luna\"\n",
        {"--store", storePath});
    EXPECT_EQ(first.exitCode, app::kExitPassed) << first.out;

    // The same script is run with and without the store path, so the path alone makes the
    // difference between passing and failing.
    const std::string reads = "expect store coins 40\nexpect store wolfName \"Luna\"\n";
    const ProgramRun again = runScript(reads, {"--store", storePath});
    EXPECT_EQ(again.exitCode, app::kExitPassed) << again.out;

    // Without --store the run neither sees the saved file nor gets values from the runs before it,
    // so coins is absent again.
    const ProgramRun fresh = runScript(reads);
    EXPECT_EQ(fresh.exitCode, app::kExitFailed);
    EXPECT_THAT(fresh.out, HasSubstr("expect store coins 40: expected 40, found absent"));
}

// Takes raw and ranged draws so that both kinds are compared. A braced list is evaluated from left
// to right, which fixes the order of the draws. Each call moves the generator on by its draws, so
// two calls on one generator are not expected to match.
std::array<std::uint64_t, 4> nextDraws(platform::Random& random) {
    return {random.next(), random.next(), std::uint64_t(random.range(0, 1000)), random.next()};
}

TEST_F(RunnerTest, SeedRepeatsTheRandomDraws) {
    // Nothing draws in a run without scenes, so the game's draws go on from the seed itself.
    runScript("frames 1\n", {"--seed", "7"});
    // A fresh generator with the same seed serves as the reference. The comparison works only
    // because the run left the global one at its starting point; a single draw during the run
    // would shift the two apart.
    platform::Random seven(7);
    EXPECT_EQ(nextDraws(platform::Random::global()), nextDraws(seven));

    // The same seed through a real scene gives the same draws after it.
    const std::string walk = "scene 1\nstep 1\nscene 2\nstep 2\n";
    runScript(walk, {"--seed", "7"});
    // The draws are saved before the next run, which seeds the global generator again.
    const auto firstDraws = nextDraws(platform::Random::global());
    runScript(walk, {"--seed", "7"});
    EXPECT_EQ(nextDraws(platform::Random::global()), firstDraws);
    // Without this third run the test would also pass if --seed were ignored and the same fixed
    // seed used each time.
    runScript(walk, {"--seed", "8"});
    EXPECT_NE(nextDraws(platform::Random::global()), firstDraws);
}

TEST_F(RunnerTest, FailedRunWithoutASeedSaysHowToRepeatIt) {
    const std::string failing = "scene 1\nexpect active @/Canvas/ShopPanel true\n";
    // The empty list removes the default seed, so the program picks its own. The script fails on
    // purpose, as the shop panel is not active in the menu.
    const ProgramRun unseeded = runScript(failing, {});
    EXPECT_EQ(unseeded.exitCode, app::kExitFailed);
    // "(random seed N; repeat with --seed N)", with the seed the run drew from.
    const std::string seed = std::to_string(platform::Random::global().seed());
    // The generator still reports the seed it started from after the run, and that number must
    // appear in both places of the hint.
    EXPECT_THAT(unseeded.out, HasSubstr("(random seed " + seed + "; repeat with --seed " + seed + ")\n"));

    // This run comes after the random seed was read, because it sets the global generator to 3.
    // Whoever passed a seed already knows how to repeat the run, so no hint is printed.
    const ProgramRun seeded = runScript(failing, {"--seed", "3"});
    EXPECT_EQ(seeded.exitCode, app::kExitFailed);
    EXPECT_THAT(seeded.out, Not(HasSubstr("random seed")));
}

TEST_F(RunnerTest, DtSetsTheHeadlessFrame) {
    // One second at 0.25 s a frame is four frames. Loading the scene takes one more, which gives
    // frame 5 and 5 × 0.25 = 1.25 s.
    const ProgramRun run = runScript("scene 0\nstep 1\nprint time\n", {"--dt", "0.25"});
    EXPECT_EQ(run.exitCode, app::kExitPassed);
    EXPECT_THAT(run.out, HasSubstr("time: frame 5, 1.2500 s (unscaled 1.2500 s), timescale 1\n"));
}

TEST_F(RunnerTest, ContentOptionReadsAnotherContentFolder) {
    const std::filesystem::path content = folder.path() / "content";
    // Creates the content folder along with scenes inside it, so both files below can be written.
    std::filesystem::create_directories(content / "scenes");
    // A scene's number is its place in this list, so scene 0 in the script is den.json. The paths
    // are relative to the content folder.
    platform::testing::writeBytes((content / "build.json").string(), R"({"scenes": ["scenes/den.json"]})");
    platform::testing::writeBytes((content / "scenes/den.json").string(),
                                  R"({"objects": [{"name": "Den", "children": [{"name": "Cub", "active": false}]}]})");
    // Neither object name is used by the other tests here, so finding them shows that the scenes
    // came from the folder given. The cub is written as inactive, which checks that the fields are
    // read and not just the names.
    const ProgramRun run =
        runScript("scene 0\nexpect active @/Den true\nexpect active @/Den/Cub false\n", {"--content", content.string()});
    EXPECT_EQ(run.exitCode, app::kExitPassed) << run.out << run.err;
}

TEST_F(RunnerTest, BrokenContentFailsTheRunWithTheErrorOnStderr) {
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::create_directories(content / "templates");
    // The first scene is sound and the second is not. Its component names a template, and the
    // template holds a component type that does not exist, so the error lies one file below the
    // scene.
    platform::testing::writeBytes((content / "build.json").string(), R"({"scenes": ["den.json", "lair.json"]})");
    platform::testing::writeBytes((content / "den.json").string(), R"({"objects": [{"name": "Den"}]})");
    platform::testing::writeBytes((content / "lair.json").string(),
                                  R"({"objects": [{"name": "Lair", "components": [{"type": "GameManager", "fields": {
                                      "levelManamger": [{"levelPreb": "templates/level.json", "totalTarget": 1}]}}]}]})");
    platform::testing::writeBytes((content / "templates/level.json").string(),
                                  R"({"object": {"name": "Level", "components": [{"type": "Wolfy"}]}})");
    // Content is read when a scene needs it: the broken scene is in the build list, but this run
    // never loads it and so passes.
    const ProgramRun den = runScript("scene 0\nexpect active @/Den true\n", {"--content", content.string()});
    EXPECT_EQ(den.exitCode, app::kExitPassed) << "nothing broken was loaded: " << den.err;

    const ProgramRun lair = runScript("scene 0\nscene 1\n", {"--content", content.string()});
    EXPECT_EQ(lair.exitCode, app::kExitFailed);
    // The message follows the chain of references: the scene file, the place of the field in it,
    // the template named there, and the place of the bad type in the template. Each place is a
    // slash-separated path in which numbers are array positions.
    EXPECT_THAT(lair.err, HasSubstr("moonfang: [error] cannot load the scene: lair.json at "
                                    "/objects/0/components/0/fields/levelManamger/0/levelPreb: templates/level.json "
                                    "at /object/components/0/type: unknown component type 'Wolfy'\n"));
    // Only scene 1 is counted, since scene 0 loaded in the same run before it.
    EXPECT_THAT(lair.err, HasSubstr("moonfang: 1 scene could not be loaded (the errors are above)\n"));
}

TEST_F(RunnerTest, WithoutArgumentsTheMenuDemoPlays) {
    // With a display the program opens the game's window instead; this is the headless case.
    const ProgramRun run = [] {
        NoDisplay hidden;
        return runMoonfang({});
    }();
    // The lambda limits the hidden display to the run itself, so it is back before the checks
    // start.
    EXPECT_EQ(run.exitCode, app::kExitPassed) << run.out << run.err;
    EXPECT_THAT(run.out, testing::StartsWith("Moonfang menu demo"));
    // The journal line is indented beneath the command that caused it, and the 4 is that command's
    // line in the demo script. A line added above it in the script changes this text.
    EXPECT_THAT(run.out, HasSubstr("menu_demo.scn:4: scene 0\n    journal: scene loaded 0\n"));
    // At least one expectation must have passed, as the count may not begin with 0.
    EXPECT_THAT(run.out, testing::ContainsRegex("\n[1-9][0-9]* passed, 0 failed\n$"));
}

}  // namespace
