// Without a display: the scenario command `screenshot FILE` and the --screenshot option
// fail with a clear message, and `moonfang` alone says so, names the headless command and
// plays the menu demo. The desktop options are read and checked against the mode. (With a
// display, screenshot_gl_test.cpp.)

#include "app/desktop/screenshot_fixture.h"
#include "app/runner/runner.h"
#include "support/program_run.h"

#include "platform/store/temp_folder.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/ui/screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::NoDisplay;
using testing_support::ProgramRun;

using testing::HasSubstr;

using ScreenshotTest = testing_support::ScreenshotTest;

TEST_F(ScreenshotTest, WithoutADisplayScreenshotsFailAndSayWhy) {
    // Hides the display for as long as this object lives, so the test also holds on a machine that
    // has one. It must be made before the program runs.
    NoDisplay hidden;
    const std::string png = folder.file("menu.png");
    const ProgramRun run = testing_support::runMoonfang({"--headless", "--scenario", script("scene 1\nscreenshot " + png + "\n"), "--seed", "1"});
    EXPECT_EQ(run.exitCode, app::kExitFailed);
    // The scenario reports the failed command on stdout like any other failed step, while the
    // reason for having no renderer also goes to stderr.
    EXPECT_THAT(run.out, HasSubstr("failed: screenshot " + png + ": no renderer: screenshots need a display"));
    EXPECT_THAT(run.out, HasSubstr("xvfb-run -a"));
    EXPECT_THAT(run.err, HasSubstr("no renderer for screenshots: there is no display"));
    EXPECT_FALSE(std::filesystem::exists(png));

    // script() writes to the same file name each time, which is fine here because the first run
    // has finished. This scenario has nothing to fail, so the exit code comes from the missing
    // picture alone.
    const ProgramRun option = testing_support::runMoonfang({"--headless", "--scenario", script("scene 1\n"), "--screenshot", png});
    EXPECT_EQ(option.exitCode, app::kExitFailed) << "the scenario passed but the picture was not taken";
    EXPECT_THAT(option.err, HasSubstr("no screenshot: no renderer"));
}

TEST_F(ScreenshotTest, WithoutADisplayThePlayerNamesTheHeadlessCommandAndPlaysTheDemo) {
    NoDisplay hidden;
    const ProgramRun run = testing_support::runMoonfang({"--seed", "1"});
    EXPECT_EQ(run.exitCode, app::kExitPassed) << run.out << run.err;
    // The notice goes to stderr, so stdout can still begin with the demo's own heading.
    EXPECT_THAT(run.err, HasSubstr("there is no display"));
    EXPECT_THAT(run.err, HasSubstr("moonfang --headless --scenario FILE"));
    EXPECT_THAT(run.out, testing::StartsWith("Moonfang menu demo"));
    // The first digit must be 1 to 9, so a demo that ran no expectations, and would print 0
    // passed, does not satisfy this.
    EXPECT_THAT(run.out, testing::ContainsRegex("\n[1-9][0-9]* passed, 0 failed\n$"));
}

TEST(ProgramOptionsTest, DesktopOptionsAreReadAndCheckedAgainstTheMode) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;  // empty: accepted
    };
    // The rows cover three kinds of error: a value that cannot be used, such as a width of 0 or -3
    // frames; a value given to a flag that takes none; and options that do not fit the mode. A
    // watched scenario may report frame times because it draws in a window, but its length comes
    // from the script, so --frames is refused.
    const Case cases[] = {
        {{"--size", "800x600", "--frames", "10", "--report-frame-times"}, ""},
        {{"--size", "800"}, "--size needs a width and height like 1280x720, not '800'"},
        {{"--size", "0x600"}, "--size needs a width and height"},
        {{"--frames", "-3"}, "--frames needs a whole number above 0"},
        {{"--report-frame-times=yes"}, "option --report-frame-times takes no value"},
        {{"--demo", "--frames", "5"}, "--frames is for the desktop player"},
        {{"--headless", "--scenario", "a.scn", "--report-frame-times"}, "--report-frame-times is for the desktop player"},
        {{"--headless", "--scenario", "a.scn", "--screenshot", "a.png"}, ""},
        {{"--watch", "--scenario", "a.scn", "--report-frame-times", "--size", "800x600"}, ""},
        {{"--watch", "--headless", "--scenario", "a.scn"}, "either --headless or --watch, not both"},
        {{"--watch"}, "--watch needs --scenario FILE"},
        {{"--watch", "--scenario", "a.scn", "--frames", "5"}, "--frames is for the desktop player"},
    };
    for (const auto& c : cases) {
        // Only the parser is called, so neither a display nor the files named in the rows are
        // needed.
        const auto parsed = app::parseOptions(c.args);
        if (c.error.empty()) {
            EXPECT_TRUE(parsed.ok()) << parsed.error;
        } else {
            EXPECT_THAT(parsed.error, HasSubstr(c.error));
        }
    }
    // With none of --headless, --watch or --demo given, the mode is Play. The size is split at the
    // x into width and height, and the frame count is read as a number.
    const auto play = app::parseOptions(std::vector<std::string_view>{"--size", "800x600", "--frames", "10"});
    EXPECT_EQ(play.options.mode, app::ProgramOptions::Mode::Play);
    EXPECT_EQ(play.options.width, 800);
    EXPECT_EQ(play.options.height, 600);
    EXPECT_EQ(play.options.frames, 10);
}

}  // namespace
