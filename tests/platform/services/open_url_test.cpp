// Opening outside pages: which addresses are handed on, what is journalled, and that the
// system opener gets the address as one argument without a shell reading it.

#include "platform/services/open_url.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace platform {
namespace {

TEST(OpenUrlTest, OnlyWebPagesAndStoreLinksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme may be in capitals but needs two slashes and a host after it. Spaces, control
    // characters and non-ASCII bytes are refused anywhere. An @ before the first slash would make
    // the part in front of it a user name and the rest the real host; after that slash it is plain
    // path text and allowed.
    const Case cases[] = {
        {"https://www.moonfang-games.com/privacy", true},
        {"http://moonfang.example/", true},
        {"HTTPS://MOONFANG.EXAMPLE/", true},
        {"market://details?id=com.moonfang.wolfstory", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan", false},
        {"https:", false},
        {"moonfang.example/privacy", false},
        {"", false},
        {"https://moonfang.example/a b", false},
        {"https://moonfang.example/\n--help", false},
        {"-https://moonfang.example", false},
        {"http:x", false},
        {"https:/moonfang.example", false},
        {"https:///etc/passwd", false},
        {"market://", false},
        {"https://moonfang.example\xc2\xa0.evil.example/", false},  // a non-breaking space
        {"https://moonfang.example/\xe2\x80\xaelper.exe", false},  // a right-to-left override
        {"https://moonfang.example/caf\xc3\xa9", false},
        {"https://moonfang.example@evil.example/", false},
        {"https://moonfang.example/a@b", true},
        {"https://moonfang.example?id=1", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.openable) << '"' << c.url << '"';
}

TEST(OpenUrlTest, AnOpenedPageIsJournalledAndARefusedOneIsAWarning) {
    // The journal and the log are shared by the whole process, so lines from earlier tests would
    // upset the exact comparison below.
    Journal::clear();
    Log::clear();
    installUrlOpener(nullptr);
    EXPECT_TRUE(openUrl("https://moonfang.example/privacy"));
    EXPECT_FALSE(openUrl("ftp://moonfang.example/"));
    EXPECT_EQ(Journal::lines(), std::vector<std::string>{"url https://moonfang.example/privacy"});
    EXPECT_TRUE(Log::contains("Not opening \"ftp://moonfang.example/\": only http, https and market addresses are opened"));
}

// Answers false so that a result passed on from here differs from the true that openUrl gives in
// the test above. It holds a reference, so the vector must outlive the installed opener.
class RecordingOpener : public UrlOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& seen) : seen_(seen) {}
    bool open(const std::string& url) override {
        seen_.push_back(url);
        return false;
    }

private:
    std::vector<std::string>& seen_;
};

TEST(OpenUrlTest, TheInstalledOpenerGetsOnlyAcceptedAddresses) {
    std::vector<std::string> seen;
    installUrlOpener(std::make_unique<RecordingOpener>(seen));
    EXPECT_FALSE(openUrl("market://dev?id=Moonfang")) << "the opener's answer is passed on";
    // The scheme is refused before the opener is reached, so seen gains no second entry.
    openUrl("steam://run/1");
    // Takes the opener out before seen goes out of scope, as it would otherwise stay installed
    // with a dangling reference.
    installUrlOpener(nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"market://dev?id=Moonfang"});
}

TEST(OpenUrlTest, TheSystemOpenerPassesTheAddressAsItIsWithoutAShell) {
    const auto dir = std::filesystem::temp_directory_path() / ("moonfang-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto program = dir / "opener";
    const auto seen = dir / "seen.txt";
    // The script prints each argument followed by a bar. It writes to a .part file and renames it,
    // so once seen.txt exists it is complete and the polling below cannot read half of it.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << seen.string() << ".part\"\nmv \"" << seen.string()
                           << ".part\" \"" << seen.string() << "\"\n";
    ::chmod(program.c_str(), 0755);

    // A shell reading this address would split it at & and ; and run the touch command, which
    // would create the file "ran".
    const std::string url = "https://moonfang.example/p?a=1&b=$(touch${IFS}" + (dir / "ran").string() + ");c=`id`";
    SystemUrlOpener opener(program.string());
    ASSERT_TRUE(opener.open(url));
    // open may return before the program has written its file, so this polls for up to 1000 times
    // 10 ms, or 10 seconds.
    for (int i = 0; i < 1000 && !std::filesystem::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream text;
    text << std::ifstream(seen).rdbuf();
    // A second argument would show up as a second bar.
    EXPECT_EQ(text.str(), url + "|") << "one argument, unchanged";
    EXPECT_FALSE(std::filesystem::exists(dir / "ran")) << "no shell expanded the address";
    std::filesystem::remove_all(dir);
}

TEST(OpenUrlTest, AMissingSystemOpenerIsAnError) {
    Log::clear();
    SystemUrlOpener opener("/nonexistent/moonfang-opener");
    // The failure to start has to come back to the caller as false, not just end a child process
    // unnoticed.
    EXPECT_FALSE(opener.open("https://moonfang.example/"));
    EXPECT_TRUE(Log::contains("Cannot start /nonexistent/moonfang-opener to open https://moonfang.example/"));
}

}  // namespace
}  // namespace platform
