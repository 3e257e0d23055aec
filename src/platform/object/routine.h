#pragma once
// Routine: a timed routine written as a C++20 coroutine.
//
//   platform::Routine WolfPack::Howl() {
//       co_await wait(2);      // two seconds of game time
//       ...
//       co_await nextFrame();
//   }
//
// Started with Component::startRoutine, it runs at once up to its first co_await. Waits
// run on scaled game time (frozen while the time scale is 0); waitRealtime does not.

#include "platform/pool/pool_handle.h"

#include <coroutine>

namespace platform {

// A started routine and a delayed call, as the scheduler's pools name them.
struct RoutineTag;
struct CallTag;
using RoutineId = PoolHandle<RoutineTag>;
using CallId = PoolHandle<CallTag>;

// What a waiting routine is handed to: the clock of the world that runs it.
class RoutineClock {
public:
    virtual void scheduleWait(RoutineId id, double seconds, bool realtime) = 0;
    virtual void scheduleNextFrame(RoutineId id) = 0;

protected:
    ~RoutineClock() = default;
};

class Routine {
public:
    struct promise_type {
        RoutineClock* clock = nullptr;
        RoutineId id;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitSeconds {
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
