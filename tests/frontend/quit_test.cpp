// Quitting from the menu ends a run cleanly: "quit" is journalled, the quit hooks run
// (the welcome-back panel stores the time) and the store is closed with the write in it.

#include "app/runner/runner.h"
#include "platform/services/date_time.h"
#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace game {
namespace {

TEST(QuitTest, TheQuitButtonEndsTheRunWithTheQuitTimeStored) {
    const auto dir = std::filesystem::temp_directory_path() / ("moonfang-quit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "quit.scn").string();
    const std::string storePath = (dir / "store.db").string();
    std::ofstream(script) << "store set OfflineTimer string \"-1\"\n"
                             "scene 1\n"
                             "call @*Menu.QuitApp\n"
                             "expect journal \"quit\"\n"
                             "store set OfflineTimer string \"-2\"\n";
    const std::vector<std::string_view> args{"--headless", "--scenario", script, "--store", storePath};
    std::ostringstream out, err;
    EXPECT_EQ(app::runCommandLine(args, out, err), app::kExitPassed) << out.str() << err.str();

    auto store = platform::Store::open(storePath);
    ASSERT_NE(store, nullptr);
    const auto stored = platform::DateTime::fromText(store->getString("OfflineTimer", "absent"));
    ASSERT_TRUE(stored.has_value()) << "the quit hook wrote the time after the script's last write";
    EXPECT_LT(platform::DateTime::now().minutesSince(*stored), 1);
    store.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
