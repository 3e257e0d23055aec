#include "platform/runtime/scheduler.h"

#include "platform/log/log.h"
#include "platform/object/component.h"

#include <algorithm>

namespace platform {
namespace {

// A wait whose due time is this close to the clock counts as reached: frame times are sums
// of doubles, and a wait of exactly N frames must not slip to N + 1.
constexpr double kDueTolerance = 1e-9;

template <class T>
void eraseValue(std::vector<T>& values, T value) {
    auto it = std::find(values.begin(), values.end(), value);
    if (it != values.end()) {
        *it = values.back();
        values.pop_back();
    }
}

}  // namespace

Scheduler::Scheduler() {
    nextFrame_.reserve(64);
    incoming_.reserve(64);
    resumeNow_.reserve(64);
}

Scheduler::~Scheduler() {
    for (auto& slot : routines_)
        if (slot.live && slot.handle) slot.handle.destroy();
}

// --- routines ---

RoutineId Scheduler::start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    std::uint32_t index;
    if (!freeRoutines_.empty()) {
        index = freeRoutines_.back();
        freeRoutines_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(routines_.size());
        routines_.emplace_back();
    }
    RoutineSlot& slot = routines_[index];
    slot.handle = handle;
    slot.owner = owner;
    slot.live = true;
    slot.running = false;
    slot.cancelled = false;
    ++liveRoutines_;
    RoutineId id{index, slot.generation};
    handle.promise().clock = this;
    handle.promise().id = id;
    if (owner) owner->routines_.push_back(id);
    resume(index);
    return id;
}

void Scheduler::resume(std::uint32_t index) {
    Routine::Handle handle = routines_[index].handle;
    routines_[index].running = true;
    handle.resume();
    RoutineSlot& slot = routines_[index];  // the vector may have grown meanwhile
    slot.running = false;
    if (slot.cancelled || handle.done()) freeRoutine(index);
}

void Scheduler::freeRoutine(std::uint32_t index) {
    RoutineSlot& slot = routines_[index];
    if (!slot.live) return;
    if (slot.owner) eraseValue(slot.owner->routines_, RoutineId{index, slot.generation});
    Routine::Handle handle = slot.handle;
    slot.handle = {};
    slot.owner = nullptr;
    slot.live = false;
    ++slot.generation;
    --liveRoutines_;
    freeRoutines_.push_back(index);
    handle.destroy();
}

bool Scheduler::routineCurrent(std::uint32_t slot, std::uint32_t generation) const {
    return slot < routines_.size() && routines_[slot].live && routines_[slot].generation == generation;
}

void Scheduler::stop(RoutineId id) {
    if (!routineCurrent(id.slot, id.generation)) return;
    RoutineSlot& slot = routines_[id.slot];
    if (slot.running) {
        slot.cancelled = true;  // freed when it next suspends
        return;
    }
    freeRoutine(id.slot);
}

void Scheduler::stopAll(Component& owner) {
    // stop() shrinks the owner's list as it goes, unless a routine is running.
    auto ids = owner.routines_;
    for (RoutineId id : ids) stop(id);
}

bool Scheduler::isRunning(RoutineId id) const {
    return routineCurrent(id.slot, id.generation) && !routines_[id.slot].cancelled;
}

void Scheduler::scheduleWait(RoutineId id, double seconds, bool realtime) {
    double now = realtime ? unscaledNow_ : scaledNow_;
    push({now + std::max(0.0, seconds), 0, id.slot, id.generation, Kind::Routine,
          realtime ? Clock::Unscaled : Clock::Scaled});
}

void Scheduler::scheduleNextFrame(RoutineId id) {
    push({0, 0, id.slot, id.generation, Kind::Routine, Clock::NextFrame});
}

// --- delayed calls ---

CallId Scheduler::call(std::function<void()> fn, double delay, double period, Component* owner,
                       std::string name) {
    std::uint32_t index;
    if (!freeCalls_.empty()) {
        index = freeCalls_.back();
        freeCalls_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    CallSlot& slot = calls_[index];
    slot.fn = std::move(fn);
    slot.owner = owner;
    slot.name = std::move(name);
    slot.period = period;
    slot.live = true;
    slot.running = false;
    slot.cancelled = false;
    CallId id{index, slot.generation};
    if (owner) owner->calls_.push_back(id);
    push({scaledNow_ + std::max(0.0, delay), 0, index, slot.generation, Kind::Call, Clock::Scaled});
    return id;
}

bool Scheduler::callCurrent(std::uint32_t slot, std::uint32_t generation) const {
    return slot < calls_.size() && calls_[slot].live && calls_[slot].generation == generation;
}

void Scheduler::freeCall(std::uint32_t index) {
    CallSlot& slot = calls_[index];
    if (!slot.live) return;
    if (slot.owner) eraseValue(slot.owner->calls_, CallId{index, slot.generation});
    slot.fn = nullptr;
    slot.owner = nullptr;
    slot.name.clear();
    slot.live = false;
    ++slot.generation;
    freeCalls_.push_back(index);
}

void Scheduler::cancel(CallId id) {
    if (!callCurrent(id.slot, id.generation)) return;
    if (calls_[id.slot].running) {
        calls_[id.slot].cancelled = true;
        return;
    }
    freeCall(id.slot);
}

void Scheduler::cancelAll(Component& owner) {
    auto ids = owner.calls_;
    for (CallId id : ids) cancel(id);
}

void Scheduler::cancelNamed(Component& owner, std::string_view name) {
    auto ids = owner.calls_;
    for (CallId id : ids)
        if (callCurrent(id.slot, id.generation) && calls_[id.slot].name == name) cancel(id);
}

bool Scheduler::isCalling(const Component& owner, std::string_view name) const {
    for (CallId id : owner.calls_)
        if (callCurrent(id.slot, id.generation) && !calls_[id.slot].cancelled &&
            calls_[id.slot].name == name)
            return true;
    return false;
}

void Scheduler::invoke(std::uint32_t index, double due) {
    // The call may start or cancel calls, which can move the slots: run it from a local.
    auto fn = std::move(calls_[index].fn);
    calls_[index].running = true;
    fn();
    CallSlot& slot = calls_[index];
    slot.running = false;
    if (slot.cancelled || slot.period < 0) {
        freeCall(index);
        return;
    }
    slot.fn = std::move(fn);
    push({due + slot.period, 0, index, slot.generation, Kind::Call, Clock::Scaled});
}

// --- the routine phase ---

void Scheduler::push(Entry entry) {
    entry.sequence = sequence_++;
    incoming_.push_back(entry);
}

void Scheduler::dispatch(const Entry& entry) {
    if (entry.kind == Kind::Routine) {
        if (routineCurrent(entry.slot, entry.generation)) resume(entry.slot);
    } else if (callCurrent(entry.slot, entry.generation)) {
        invoke(entry.slot, entry.due);
    }
}

void Scheduler::runDue() {
    for (const Entry& entry : incoming_) {
        switch (entry.clock) {
        case Clock::Scaled: scaled_.add(entry); break;
        case Clock::Unscaled: unscaled_.add(entry); break;
        case Clock::NextFrame: nextFrame_.push_back(entry); break;
        }
    }
    incoming_.clear();
    scaled_.seal();
    unscaled_.seal();

    // Gather everything due first (next-frame waits, then game time and real time, each in
    // due order), so that what runs now cannot slip in ahead of it.
    resumeNow_.clear();
    resumeNow_.swap(nextFrame_);
    scaled_.takeDue(scaledNow_ + kDueTolerance, resumeNow_);
    unscaled_.takeDue(unscaledNow_ + kDueTolerance, resumeNow_);
    for (std::size_t i = 0; i < resumeNow_.size(); ++i) dispatch(resumeNow_[i]);
    resumeNow_.clear();
}

// --- the wait queue ---

namespace {
// Batches smaller than this go straight on the heap; so does what is left of a run once
// no more than an eighth of it remains, so that a run is not kept alive, with all its
// storage, by a few long waits.
constexpr std::size_t kSmallestRun = 16;
constexpr std::size_t kRunLeftoverShare = 8;
}  // namespace

void Scheduler::WaitQueue::add(const Entry& entry) { fresh_.push_back(entry); }

void Scheduler::WaitQueue::seal() {
    if (fresh_.empty()) return;
    if (fresh_.size() < kSmallestRun) {
        for (const Entry& entry : fresh_) {
            heap_.push_back(entry);
            std::push_heap(heap_.begin(), heap_.end(), Later{});
        }
        fresh_.clear();
        return;
    }
    std::uint32_t index;
    if (!spare_.empty()) {
        index = spare_.back();
        spare_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(runs_.size());
        runs_.emplace_back();
    }
    Run& run = runs_[index];
    run.entries.swap(fresh_);  // fresh_ takes over the spare run's storage
    run.next = 0;
    auto earlier = [](const Entry& a, const Entry& b) { return Later{}(b, a); };
    // Waits of one length started in due order arrive sorted; mixed lengths need sorting.
    if (!std::is_sorted(run.entries.begin(), run.entries.end(), earlier))
        std::sort(run.entries.begin(), run.entries.end(), earlier);
    live_.push_back(index);
    std::push_heap(live_.begin(), live_.end(), [this](std::uint32_t a, std::uint32_t b) { return runLater(a, b); });
}

bool Scheduler::WaitQueue::runLater(std::uint32_t a, std::uint32_t b) const {
    const Run& ra = runs_[a];
    const Run& rb = runs_[b];
    return Later{}(ra.entries[ra.next], rb.entries[rb.next]);
}

void Scheduler::WaitQueue::siftDownFirstRun() {
    // The first run's next wait moved on; it sinks to its place (mostly it stays on top).
    const std::size_t count = live_.size();
    std::size_t at = 0;
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= count) break;
        if (child + 1 < count && runLater(live_[child], live_[child + 1])) ++child;
        if (!runLater(live_[at], live_[child])) break;
        std::swap(live_[at], live_[child]);
        at = child;
    }
}

void Scheduler::WaitQueue::retireFirstRun() {
    std::pop_heap(live_.begin(), live_.end(), [this](std::uint32_t a, std::uint32_t b) { return runLater(a, b); });
    const std::uint32_t index = live_.back();
    live_.pop_back();
    Run& run = runs_[index];
    for (std::size_t i = run.next; i < run.entries.size(); ++i) {
        heap_.push_back(run.entries[i]);
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }
    run.entries.clear();
    run.next = 0;
    spare_.push_back(index);
}

void Scheduler::WaitQueue::takeDue(double now, std::vector<Entry>& out) {
    for (;;) {
        Run* run = live_.empty() ? nullptr : &runs_[live_.front()];
        const Entry* fromRun = run ? &run->entries[run->next] : nullptr;
        const Entry* fromHeap = heap_.empty() ? nullptr : &heap_.front();
        if (fromRun && (!fromHeap || Later{}(*fromHeap, *fromRun))) {
            if (fromRun->due > now) return;
            out.push_back(*fromRun);
            const std::size_t left = run->entries.size() - ++run->next;
            if (left * kRunLeftoverShare <= run->entries.size()) retireFirstRun();
            else siftDownFirstRun();
        } else if (fromHeap) {
            if (fromHeap->due > now) return;
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            out.push_back(heap_.back());
            heap_.pop_back();
        } else {
            return;
        }
    }
}

}  // namespace platform
