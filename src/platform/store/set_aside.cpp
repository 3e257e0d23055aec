#include "platform/store/set_aside.h"

#include "platform/log/log.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

// Moves the file and its -wal/-shm companions to <path>.corrupt-<unix-time>[-n], keeping
// the companions' suffixes so the set-aside copy still opens as it was. Nothing that
// already exists is overwritten. Returns the new name of the file.
std::optional<std::string> setAsideDatabase(const std::string& path, std::string_view owner) {
    const auto unixTime = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const std::string companions[] = {"-wal", "-shm"};
    for (int n = 0; n < 1000; ++n) {
        std::string aside = fmt::format("{}.corrupt-{}", path, unixTime);
        if (n > 0) aside += fmt::format("-{}", n);
        bool taken = exists(aside);
        for (const auto& suffix : companions) taken = taken || exists(aside + suffix);
        if (taken) continue;

        // A hard link never replaces a file another run made under the same name meanwhile.
        if (::link(path.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            log::error("{}: cannot move {} to {}: {}", owner, path, aside, std::strerror(errno));
            return std::nullopt;
        }
        std::error_code ec;
        fs::remove(path, ec);
        for (const auto& suffix : companions) {
            if (!exists(path + suffix)) continue;
            fs::rename(path + suffix, aside + suffix, ec);
            if (ec) {
                log::error("{}: cannot move {} to {}: {}", owner, path + suffix, aside + suffix, ec.message());
                return std::nullopt;
            }
        }
        return aside;
    }
    log::error("{}: no free name to set {} aside", owner, path);
    return std::nullopt;
}

}  // namespace platform
