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
    routines_.forEachTaken([](RoutineSlot& slot) {
        if (slot.handle) slot.handle.destroy();
    });
}

// --- routines ---

RoutineId Scheduler::start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    const RoutineId id = routines_.acquire();
    RoutineSlot& slot = *routines_.get(id);
    slot.handle = handle;
    slot.owner = owner;
    slot.running = false;
    slot.cancelled = false;
    handle.promise().clock = this;
    handle.promise().id = id;
    if (owner) owner->routines_.push_back(id);
    resume(id);
    return id;
}

void Scheduler::resume(RoutineId id) {
    Routine::Handle handle = routines_.get(id)->handle;
    routines_.get(id)->running = true;
    handle.resume();
    // A running routine is not freed, but the routines it started may have moved it.
    RoutineSlot& slot = *routines_.get(id);
    slot.running = false;
    if (slot.cancelled || handle.done()) freeRoutine(id);
}

void Scheduler::freeRoutine(RoutineId id) {
    RoutineSlot* slot = routines_.get(id);
    if (!slot) return;
    if (slot->owner) eraseValue(slot->owner->routines_, id);
    Routine::Handle handle = slot->handle;
    slot->handle = {};
    slot->owner = nullptr;
    routines_.release(id);
    handle.destroy();
}

void Scheduler::stop(RoutineId id) {
    RoutineSlot* slot = routines_.get(id);
    if (!slot) return;
    if (slot->running) {
        slot->cancelled = true;  // freed when it next suspends
        return;
    }
    freeRoutine(id);
}

void Scheduler::stopAll(Component& owner) {
    // stop() shrinks the owner's list as it goes, unless a routine is running.
    auto ids = owner.routines_;
    for (RoutineId id : ids) stop(id);
}

bool Scheduler::isRunning(RoutineId id) const {
    const RoutineSlot* slot = routines_.get(id);
    return slot && !slot->cancelled;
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
    const CallId id = calls_.acquire();
    CallSlot& slot = *calls_.get(id);
    slot.fn = std::move(fn);
    slot.owner = owner;
    slot.name = std::move(name);
    slot.period = period;
    slot.running = false;
    slot.cancelled = false;
    if (owner) owner->calls_.push_back(id);
    push({scaledNow_ + std::max(0.0, delay), 0, id.slot, id.generation, Kind::Call, Clock::Scaled});
    return id;
}

void Scheduler::freeCall(CallId id) {
    CallSlot* slot = calls_.get(id);
    if (!slot) return;
    if (slot->owner) eraseValue(slot->owner->calls_, id);
    slot->fn = nullptr;
    slot->owner = nullptr;
    slot->name.clear();
    calls_.release(id);
}

void Scheduler::cancel(CallId id) {
    CallSlot* slot = calls_.get(id);
    if (!slot) return;
    if (slot->running) {
        slot->cancelled = true;
        return;
    }
    freeCall(id);
}

void Scheduler::cancelAll(Component& owner) {
    auto ids = owner.calls_;
    for (CallId id : ids) cancel(id);
}

void Scheduler::cancelNamed(Component& owner, std::string_view name) {
    auto ids = owner.calls_;
    for (CallId id : ids)
        if (const CallSlot* slot = calls_.get(id); slot && slot->name == name) cancel(id);
}

bool Scheduler::isCalling(const Component& owner, std::string_view name) const {
    for (CallId id : owner.calls_)
        if (const CallSlot* slot = calls_.get(id); slot && !slot->cancelled && slot->name == name) return true;
    return false;
}

void Scheduler::invoke(CallId id, double due) {
    // The call may start or cancel calls, which can move the slots: run it from a local.
    auto fn = std::move(calls_.get(id)->fn);
    calls_.get(id)->running = true;
    fn();
    CallSlot& slot = *calls_.get(id);  // a running call is not freed
    slot.running = false;
    if (slot.cancelled || slot.period < 0) {
        freeCall(id);
        return;
    }
    slot.fn = std::move(fn);
    push({due + slot.period, 0, id.slot, id.generation, Kind::Call, Clock::Scaled});
}

// --- the routine phase ---

void Scheduler::push(Entry entry) {
    entry.sequence = sequence_++;
    incoming_.push_back(entry);
}

void Scheduler::dispatch(const Entry& entry) {
    if (entry.kind == Kind::Routine) {
        if (const RoutineId id{entry.slot, entry.generation}; routines_.contains(id)) resume(id);
    } else if (const CallId id{entry.slot, entry.generation}; calls_.contains(id)) {
        invoke(id, entry.due);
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
