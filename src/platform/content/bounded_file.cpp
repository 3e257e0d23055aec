/*
 * Reads a regular file whole into a string, or returns nothing and puts the reason in why, which
 * stays untouched on success. The kind of file is checked before it is opened.
 */
#include "platform/content/bounded_file.h"

#include <fstream>

namespace platform {

std::optional<std::string> readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                           std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        why = "it does not exist";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "it cannot be opened";
        return std::nullopt;
    }
    // Read in pieces and count: the file may grow between the look and the read.
    std::string text;
    char buffer[1 << 16];
    // The last piece is usually short: read fails, yet gcount still tells what arrived. A file of
    // 70000 bytes comes as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Exactly maxBytes still passes.
        if (text.size() > maxBytes) {
            why = "larger than the " + std::to_string(maxBytes >> 20) + " MiB it may hold";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        why = "reading it failed";
        return std::nullopt;
    }
    return text;
}

}  // namespace platform
