#pragma once
// Scheduler: the engine's timed routines and delayed calls. Routines waiting on game time,
// on real time or for the next frame are resumed in the frame's routine phase; anything
// scheduled during a frame is resumed on a later frame, never the one that scheduled it.

#include "platform/runtime/routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId start(Routine routine, Component* owner);
    void stop(RoutineId id);
    void stopAll(Component& owner);
    bool isRunning(RoutineId id) const;
    std::size_t routineCount() const { return liveRoutines_; }

    // period < 0: once.
    CallId call(std::function<void()> fn, double delay, double period, Component* owner,
                std::string name);
    void cancel(CallId id);
    void cancelAll(Component& owner);
    void cancelNamed(Component& owner, std::string_view name);
    bool isCalling(const Component& owner, std::string_view name) const;

    // The frame's clocks, set by the engine as each frame begins.
    void setNow(double scaledNow, double unscaledNow) {
        scaledNow_ = scaledNow;
        unscaledNow_ = unscaledNow;
    }
    // The frame's routine phase: resumes what is due by the clocks last set.
    void runDue();

    // Used by the awaitables.
    void scheduleWait(RoutineId id, double seconds, bool realtime);
    void scheduleNextFrame(RoutineId id);

private:
    enum class Kind : std::uint8_t { Routine, Call };
    enum class Clock : std::uint8_t { Scaled, Unscaled, NextFrame };
    struct Entry {
        double due;
        std::uint64_t sequence;
        std::uint32_t slot;
        std::uint32_t generation;
        Kind kind;
        Clock clock;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };
    struct RoutineSlot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 0;
        bool live = false;
        bool running = false;
        bool cancelled = false;
    };
    struct CallSlot {
        std::function<void()> fn;
        Component* owner = nullptr;
        std::string name;
        double period = -1;
        std::uint32_t generation = 0;
        bool live = false;
        bool running = false;
        bool cancelled = false;
    };

    void push(Entry entry);
    void resume(std::uint32_t slot);
    void invoke(std::uint32_t slot, double due);
    void freeRoutine(std::uint32_t slot);
    void freeCall(std::uint32_t slot);
    bool routineCurrent(std::uint32_t slot, std::uint32_t generation) const;
    bool callCurrent(std::uint32_t slot, std::uint32_t generation) const;
    void dispatch(const Entry& entry);

    std::vector<RoutineSlot> routines_;
    std::vector<std::uint32_t> freeRoutines_;
    std::vector<CallSlot> calls_;
    std::vector<std::uint32_t> freeCalls_;
    std::size_t liveRoutines_ = 0;

    std::vector<Entry> scaled_;    // min-heap by due time
    std::vector<Entry> unscaled_;  // min-heap by due time
    std::vector<Entry> nextFrame_;
    std::vector<Entry> incoming_;  // scheduled since the last routine phase
    std::vector<Entry> resumeNow_;
    std::uint64_t sequence_ = 0;
    double scaledNow_ = 0;
    double unscaledNow_ = 0;
};

}  // namespace platform
