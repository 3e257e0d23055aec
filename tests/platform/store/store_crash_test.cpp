// A phone kills the game whenever it likes. A child process writes to the store and reports
// every write that returned; the test kills it at a random moment and checks that each
// reported write is on disk and that the file opens cleanly, again and again on one file.

#include "platform/log/log.h"
#include "platform/store/store.h"
#include "platform/store/temp_folder.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <random>
#include <thread>

namespace platform {
namespace {

struct PlannedWrite {
    std::string key;
    Store::Value value;
};

// Write n of a round: a new int, an overwrite of the round's cash, or a new text, in turn.
PlannedWrite plannedWrite(int round, int n) {
    const std::string prefix = "round" + std::to_string(round) + ".";
    switch (n % 3) {
    case 0: return {prefix + "int" + std::to_string(n), n * 7 - 1000};
    case 1: return {prefix + "cash", 0.5f + static_cast<float>(n)};
    default: return {prefix + "text" + std::to_string(n), std::string(n % 97 + 1, 'a' + n % 26)};
    }
}

bool perform(Store& store, const PlannedWrite& write) {
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) return store.setInt(write.key, v);
            else if constexpr (std::is_same_v<T, float>) return store.setFloat(write.key, v);
            else return store.setString(write.key, v);
        },
        write.value);
}

// The child: writes until it is killed, reporting n after write n returned true.
[[noreturn]] void writeUntilKilled(const std::string& path, int round, int report) {
    auto store = Store::open(path);
    if (!store || store->path() != path) _exit(2);
    for (std::int32_t n = 0;; ++n) {
        const std::int32_t message = perform(*store, plannedWrite(round, n)) ? n : -1;
        if (write(report, &message, sizeof message) != sizeof message || message < 0) _exit(3);
    }
}

// Every write number the child reported, read until the pipe closes.
std::vector<std::int32_t> readReports(int fd) {
    std::string bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    std::vector<std::int32_t> reports(bytes.size() / sizeof(std::int32_t));
    std::memcpy(reports.data(), bytes.data(), reports.size() * sizeof(std::int32_t));
    return reports;
}

int errorCount() {
    int count = 0;
    for (const auto& line : Log::lines()) count += line.level == LogLevel::Error;
    return count;
}

TEST(StoreCrashTest, EveryAcknowledgedWriteSurvivesAKill) {
    testing::TempFolder folder;
    const std::string path = folder.file("store.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runMicroseconds(0, 25'000);

    constexpr int kRounds = 20;
    std::map<std::string, Store::Value> expected;  // every acknowledged write so far

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path, round, fds[1]);
        }
        close(fds[1]);

        // Kill it at a random moment once it has the store open and is writing.
        pollfd started{fds[0], POLLIN, 0};
        const bool writing = poll(&started, 1, 10'000) == 1;
        std::this_thread::sleep_for(std::chrono::microseconds(runMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::vector<std::int32_t> reports = readReports(fds[0]);
        close(fds[0]);
        ASSERT_TRUE(writing) << "the child never reported a write";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself with status " << status;

        // Reports arrive in order with nothing skipped.
        for (std::size_t i = 0; i < reports.size(); ++i) ASSERT_EQ(reports[i], static_cast<std::int32_t>(i));
        const int last = static_cast<int>(reports.size()) - 1;
        for (int n = 0; n <= last; ++n) {
            PlannedWrite write = plannedWrite(round, n);
            expected[write.key] = std::move(write.value);
        }
        const PlannedWrite unreported = plannedWrite(round, last + 1);

        Log::clear();
        auto store = Store::open(path);
        ASSERT_EQ(store->path(), path);
        std::map<std::string, Store::Value> stored;
        for (auto& entry : store->entries()) stored[entry.key] = std::move(entry.value);
        store.reset();
        EXPECT_EQ(errorCount(), 0) << "the file did not open cleanly";

        // The write after the last report may have finished before the kill; if it did,
        // it is on disk from now on like the others.
        if (auto arrived = stored.find(unreported.key);
            arrived != stored.end() && arrived->second == unreported.value)
            expected[unreported.key] = unreported.value;
        for (const auto& [key, value] : expected) {
            ASSERT_TRUE(stored.count(key)) << key << " was acknowledged but is gone";
            ASSERT_TRUE(stored[key] == value) << key << " does not hold its acknowledged value";
        }
        ASSERT_EQ(stored.size(), expected.size()) << "the store holds writes nobody made";
    }
}

}  // namespace
}  // namespace platform
