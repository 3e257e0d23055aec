#include "platform/services/open_url.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/log/loggable_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {
namespace {

std::unique_ptr<UrlOpener>& installed() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, colon);
    if (!sameLetters(scheme, "http") && !sameLetters(scheme, "https") && !sameLetters(scheme, "market")) return false;
    // Printable ASCII only: a raw non-breaking space or bidi override could make the address
    // read as another one; a real address has them percent-encoded.
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) return false;
    }
    // "scheme://authority...": an authority that is there, and no user part that could
    // dress one host up as another ("https://store.example@elsewhere").
    const std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return false;
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    return !authority.empty() && authority.find('@') == std::string_view::npos;
}

bool openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        log::warning("Not opening \"{}\": only http, https and market addresses are opened", withoutCredentials(url));
        return false;
    }
    Journal::record("url " + withoutCredentials(url));
    if (UrlOpener* opener = installed().get()) return opener->open(std::string(url));
    return true;
}

void installUrlOpener(std::unique_ptr<UrlOpener> opener) { installed() = std::move(opener); }

bool SystemUrlOpener::open(const std::string& url) {
    std::string program = program_;
    std::string address = url;
    std::vector<char*> argv{program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        log::error("Cannot start {} to open {}: {}", program_, withoutCredentials(url), std::strerror(failed));
        return false;
    }
    // The handler may stay until the browser closes; nobody waits for it on the main loop.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
