/*
 * Points the process's stderr descriptor at a temporary file while the work runs, then restores it
 * and returns at most 64 KiB of what was written.
 */
#include "platform/audio/captured_stderr.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace platform {

std::string captureStderr(const std::function<void()>& work) {
    std::fflush(stderr);
    std::unique_ptr<FILE, int (*)(FILE*)> sink(std::tmpfile(), &std::fclose);
    const int saved = sink ? ::dup(STDERR_FILENO) : -1;
    if (saved < 0 || ::dup2(::fileno(sink.get()), STDERR_FILENO) < 0) {
        if (saved >= 0) ::close(saved);
        work();  // nowhere to take it: the chatter shows
        return {};
    }
    work();
    // Text still buffered must reach the file before the descriptor is restored, or it would come
    // out on the real stderr.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    std::string text;
    std::rewind(sink.get());
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, sink.get())) > 0 && text.size() < 64 * 1024;)
        text.append(buffer, n);
    return text;
}

}  // namespace platform
