// Taking a library's stderr chatter aside while a piece of work runs.

#include "platform/audio/captured_stderr.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The inode behind descriptor 2 identifies the file stderr currently goes to, so equal values
// before and after show the redirection was undone.
ino_t stderrFile() {
    struct stat s {};
    ::fstat(STDERR_FILENO, &s);
    return s.st_ino;
}

TEST(CapturedStderrTest, TakesWhatTheWorkWritesAndGivesStderrBack) {
    const ino_t before = stderrFile();
    bool ran = false;
    // One line goes through stdio and one straight to the descriptor, and the text must hold both
    // in the order written.
    const std::string text = captureStderr([&ran] {
        std::fprintf(stderr, "ALSA lib pcm.c: cannot find card '0'\n");
        const char raw[] = "AL lib: (EE) no device\n";
        (void)!::write(STDERR_FILENO, raw, sizeof raw - 1);
        ran = true;
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(text, "ALSA lib pcm.c: cannot find card '0'\nAL lib: (EE) no device\n");
    EXPECT_EQ(stderrFile(), before) << "stderr goes back where it was";
    EXPECT_EQ(captureStderr([] {}), "");
}

}  // namespace
}  // namespace platform
