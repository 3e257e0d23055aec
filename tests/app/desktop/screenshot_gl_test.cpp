// With a display (CI runs the suite under xvfb-run): the scenario command `screenshot FILE`
// and the --screenshot option write PNGs of the Screen's size, drawn in a hidden window;
// the desktop player runs its frames in a window, reports their times and closes.

#include "app/desktop/screenshot_fixture.h"
#include "app/runner/runner.h"
#include "support/program_run.h"

#include "platform/store/temp_folder.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/render/picture.h"
#include "platform/ui/screen.h"
#include "platform/window/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::ProgramRun;

using testing::HasSubstr;

using ScreenshotTest = testing_support::ScreenshotTest;

TEST_F(ScreenshotTest, WithADisplayTheScenarioAndTheOptionWritePngsOfTheScreensSize) {
    if (const std::string problem = platform::Window::displayProblem(); !problem.empty())
        GTEST_SKIP() << "no display: " << problem;
    const std::string during = folder.file("during/loading.png"), after = folder.file("after.png");
    const ProgramRun run = testing_support::runMoonfang({"--headless", "--scenario", script("scene 0\nscreenshot " + during + "\nscene 1\n"),
                              "--screenshot", after, "--size", "320x180", "--seed", "1"});
    ASSERT_EQ(run.exitCode, app::kExitPassed) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("screenshot " + during + "\n"));
    EXPECT_THAT(run.out, HasSubstr("screenshot " + after + "\n"));
    for (const std::string& png : {during, after}) {
        const auto picture = platform::loadTexture(png, "/");
        ASSERT_TRUE(picture) << png;
        EXPECT_EQ(picture->width, 320);
        EXPECT_EQ(picture->height, 180);
    }
}

TEST_F(ScreenshotTest, TheDesktopPlayerRunsItsFramesAndReportsTheirTimes) {
    if (const std::string problem = platform::Window::displayProblem(); !problem.empty())
        GTEST_SKIP() << "no display: " << problem;
    const std::string png = folder.file("showcase.png");
    const ProgramRun run = testing_support::runMoonfang({"--scene", "demo/showcase.json", "--frames", "5", "--size", "320x180",
                                     "--report-frame-times", "--screenshot", png, "--audio", "simulated", "--store",
                                     folder.file("player.db"), "--seed", "1"});
    ASSERT_EQ(run.exitCode, app::kExitPassed) << run.out << run.err;
    EXPECT_THAT(run.out, testing::ContainsRegex("frame times over 5 frames: median [0-9.]+ ms, 99th percentile [0-9.]+ ms"));
    const auto picture = platform::loadTexture(png, "/");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 320);
    // The showcase's sky is at the top centre, between the HUD's bar and the trees.
    const std::uint8_t* sky = picture->at(160, 30);
    EXPECT_GT(sky[2], sky[0]) << "blue over red: the sky";

    const ProgramRun missing = testing_support::runMoonfang({"--scene", "demo/nowhere.json", "--frames", "2", "--audio", "simulated",
                                         "--store", folder.file("player.db")});
    EXPECT_EQ(missing.exitCode, app::kExitUsage);
    EXPECT_THAT(missing.err, HasSubstr("the scene demo/nowhere.json cannot be opened"));
}

TEST_F(ScreenshotTest, AWatchedScenarioDrawsEachOfItsFramesInAWindow) {
    if (const std::string problem = platform::Window::displayProblem(); !problem.empty())
        GTEST_SKIP() << "no display: " << problem;
    const std::string png = folder.file("menu.png");
    const ProgramRun run = testing_support::runMoonfang({"--watch", "--scenario", script("scene 1\nframes 9\nexpect active @/Canvas true\n"),
                                     "--size", "320x180", "--report-frame-times", "--screenshot", png, "--audio", "simulated",
                                     "--seed", "1"});
    ASSERT_EQ(run.exitCode, app::kExitPassed) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("1 passed, 0 failed"));
    // The scene's load frame and the nine after it, each drawn and shown.
    EXPECT_THAT(run.out, testing::ContainsRegex("frame times over 1[0-9] frames: median [0-9.]+ ms"));
    const auto picture = platform::loadTexture(png, "/");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 320) << "the window's size is the screen's";
}

}  // namespace

namespace {

bool near(const std::uint8_t* pixel, int r, int g, int b) {
    return std::abs(pixel[0] - r) <= 12 && std::abs(pixel[1] - g) <= 12 && std::abs(pixel[2] - b) <= 12;
}

std::string rgb(const std::uint8_t* p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

// Half-way through the first loading screen's wait its bar is half full, and the test
// banner the adverts manager shows is drawn over the top of the screen.
TEST_F(ScreenshotTest, TheLoadingBarFillsOverTheWaitUnderTheBanner) {
    if (const std::string problem = platform::Window::displayProblem(); !problem.empty())
        GTEST_SKIP() << "no display: " << problem;
    const std::string png = folder.file("loading.png");
    const ProgramRun run = testing_support::runMoonfang(
        {"--headless", "--scenario", script("scene 0\nstep 5\nscreenshot " + png + "\n"), "--size", "960x540", "--seed", "1"});
    ASSERT_EQ(run.exitCode, app::kExitPassed) << run.out << run.err;
    const auto picture = platform::loadTexture(png, "/");
    ASSERT_TRUE(picture);
    // The bar: 360 pixels wide from x = 300, centred 65 pixels below the middle.
    const int barRow = 270 + 65;
    EXPECT_TRUE(near(picture->at(340, barRow), 0xe8, 0xb4, 0x5a)) << rgb(picture->at(340, barRow));
    EXPECT_TRUE(near(picture->at(440, barRow), 0xe8, 0xb4, 0x5a)) << rgb(picture->at(440, barRow));
    EXPECT_TRUE(near(picture->at(620, barRow), 0x3a, 0x33, 0x2b)) << "the rest is the empty track: " << rgb(picture->at(620, barRow));
    // The banner strip along the top edge.
    EXPECT_TRUE(near(picture->at(330, 4), 242, 217, 77)) << rgb(picture->at(330, 4));
    EXPECT_FALSE(near(picture->at(330, 120), 242, 217, 77)) << "below the banner is the loading screen";
}

}  // namespace
