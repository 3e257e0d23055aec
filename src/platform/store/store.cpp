/*
 * Decides where the store lives and opens it as the SQLite implementation, so callers see only the
 * abstract interface. The default path is built on the data folder, and asking for it makes that
 * folder. The current store is kept by RunService and stays null-or-set as the starter of the game
 * leaves it.
 */
#include "platform/store/store.h"

#include "platform/base/run_service.h"
#include "platform/log/log.h"
#include "platform/store/sqlite_store.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// An environment variable that names an absolute folder, or nothing.
std::filesystem::path absoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all end as an empty path, so a relative XDG_DATA_HOME falls
    // through to HOME.
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path folder(value);
    return folder.is_absolute() ? folder : std::filesystem::path{};
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& path) { return SqliteStore::open(path); }

std::string Store::dataFolder() {
    std::filesystem::path data = absoluteFolder("XDG_DATA_HOME");
    if (data.empty()) {
        const std::filesystem::path home = absoluteFolder("HOME");
        if (home.empty()) {
            log::warning("store: neither XDG_DATA_HOME nor HOME is set; the store goes in the "
                         "working folder");
            data = ".";
        } else {
            data = home / ".local" / "share";
        }
    }
    const std::filesystem::path folder = data / "moonfang";
    // With an error_code a failure is logged instead of thrown, and the path is returned either
    // way.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) log::error("store: cannot make the folder {}: {}", folder.string(), ec.message());
    return folder.string();
}

std::string Store::defaultPath() { return (std::filesystem::path(dataFolder()) / "store.db").string(); }

Store* Store::current() { return RunService<Store>::get(); }

void Store::setCurrent(Store* store) { RunService<Store>::lend(store); }

}  // namespace platform
