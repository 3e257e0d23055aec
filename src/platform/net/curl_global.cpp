/*
 * Counts the live holders under one mutex, so libcurl is set up by the first and cleaned up by the
 * last.
 */
#include "platform/net/curl_global.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {
namespace {

std::mutex& holdersMutex() {
    static std::mutex m;
    return m;
}
int holders = 0;
bool initialised = false;

}  // namespace

CurlGlobal::CurlGlobal() {
    std::lock_guard lock(holdersMutex());
    // After a failed setup, another attempt waits until the count is back at 0.
    if (holders == 0) initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    ++holders;
    ready_ = initialised;
}

CurlGlobal::~CurlGlobal() {
    std::lock_guard lock(holdersMutex());
    if (--holders == 0 && initialised) {
        curl_global_cleanup();
        initialised = false;
    }
}

}  // namespace platform
