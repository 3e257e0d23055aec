#include "platform/log/loggable_url.h"

namespace platform {

std::string withoutCredentials(std::string_view url) {
    // The authority runs from after "//" to the first "/", "?" or "#"; credentials end at
    // its last "@" (a password may hold an "@" of its own).
    const auto slashes = url.find("//");
    if (slashes == std::string_view::npos) return std::string(url);
    const auto start = slashes + 2;
    auto end = url.find_first_of("/?#", start);
    if (end == std::string_view::npos) end = url.size();
    const auto at = url.substr(start, end - start).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, start));
    out += url.substr(start + at + 1);
    return out;
}

std::string withoutCredentialsOrQuery(std::string_view url) {
    const std::string plain = withoutCredentials(url);
    return plain.substr(0, plain.find_first_of("?#"));
}

}  // namespace platform
