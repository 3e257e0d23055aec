/*
 * Owns a coroutine's frame until the scheduler takes it over, and hands each wait to the clock in
 * the routine's promise.
 */
#include "platform/object/routine.h"

#include "platform/log/log.h"

#include <exception>

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();  // never started
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown so the handlers below can match its type; nothing leaves the coroutine.
        throw;
    } catch (const std::exception& e) {
        log::error("a timed routine failed: {}", e.what());
    } catch (...) {
        log::error("a timed routine failed");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    // clock and id must be set before the first resume.
    h.promise().clock->scheduleWait(h.promise().id, seconds, realtime);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().clock->scheduleNextFrame(h.promise().id);
}

}  // namespace platform
