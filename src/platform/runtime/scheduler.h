#pragma once
// Scheduler: the engine's timed routines and delayed calls. Routines waiting on game time,
// on real time or for the next frame are resumed in the frame's routine phase; anything
// scheduled during a frame is resumed on a later frame, never the one that scheduled it.

#include "platform/object/routine.h"
#include "platform/pool/slot_pool.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

class Scheduler final : public RoutineClock {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId start(Routine routine, Component* owner);
    void stop(RoutineId id);
    void stopAll(Component& owner);
    bool isRunning(RoutineId id) const;
    std::size_t routineCount() const { return routines_.size(); }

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
    void scheduleWait(RoutineId id, double seconds, bool realtime) override;
    void scheduleNextFrame(RoutineId id) override;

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
    // The waits on one clock, taken off in due order. The waits a routine phase brings in
    // are sorted into a run, and the runs are merged as their waits come due, so a busy
    // frame reads its waits in memory order instead of walking a heap of every wait. A few
    // waits, and the last few of a run that is nearly used up, go on a heap instead.
    class WaitQueue {
    public:
        void add(const Entry& entry);
        // Ends the batch of add() calls since the last seal.
        void seal();
        void takeDue(double now, std::vector<Entry>& out);

    private:
        struct Run {
            std::vector<Entry> entries;
            std::size_t next = 0;
        };
        bool runLater(std::uint32_t a, std::uint32_t b) const;
        void siftDownFirstRun();
        void retireFirstRun();

        std::vector<Entry> fresh_;           // added since the last seal
        std::vector<Entry> heap_;            // min-heap by due time
        std::vector<Run> runs_;              // sorted runs, live or spare
        std::vector<std::uint32_t> live_;    // heap of live runs by their next wait
        std::vector<std::uint32_t> spare_;   // emptied runs, kept for their storage
    };
    struct RoutineSlot {
        Routine::Handle handle;
        Component* owner = nullptr;
        bool running = false;
        bool cancelled = false;
    };
    struct CallSlot {
        std::function<void()> fn;
        Component* owner = nullptr;
        std::string name;
        double period = -1;
        bool running = false;
        bool cancelled = false;
    };

    void push(Entry entry);
    void resume(RoutineId id);
    void invoke(CallId id, double due);
    void freeRoutine(RoutineId id);
    void freeCall(CallId id);
    void dispatch(const Entry& entry);

    SlotPool<RoutineSlot, RoutineTag> routines_;
    SlotPool<CallSlot, CallTag> calls_;

    WaitQueue scaled_;
    WaitQueue unscaled_;
    std::vector<Entry> nextFrame_;
    std::vector<Entry> incoming_;  // scheduled since the last routine phase
    std::vector<Entry> resumeNow_;
    std::uint64_t sequence_ = 0;
    double scaledNow_ = 0;
    double unscaledNow_ = 0;
};

}  // namespace platform
