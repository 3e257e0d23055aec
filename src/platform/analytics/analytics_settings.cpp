/*
 * Fills the analytics settings from environment variables and derives the queue file's place from
 * the store's path; batching and retry values keep their defaults.
 */
#include "platform/analytics/analytics_settings.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string AnalyticsSettings::queuePathBeside(const std::string& storePath) {
    if (storePath.empty() || storePath == ":memory:") return ":memory:";
    const std::filesystem::path folder = std::filesystem::path(storePath).parent_path();
    std::error_code ec;
    // A bare name such as "game.db" has no parent folder, so it gives an in-memory queue. The
    // error_code overload makes a failed look-up count as no folder instead of throwing.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return ":memory:";
    return (folder / "analytics.db").string();
}

AnalyticsSettings AnalyticsSettings::fromEnvironment(const std::string& storePath) {
    AnalyticsSettings settings;
    settings.endpoint = environment("MOONFANG_ANALYTICS_ENDPOINT");
    settings.gameKey = environment("MOONFANG_ANALYTICS_GAME_KEY");
    settings.secretKey = environment("MOONFANG_ANALYTICS_SECRET_KEY");
    settings.queuePath = queuePathBeside(storePath);
    return settings;
}

}  // namespace platform
