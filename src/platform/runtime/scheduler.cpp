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
    scaled_.reserve(64);
    unscaled_.reserve(16);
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
    handle.promise().scheduler = this;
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
        case Clock::Scaled:
            scaled_.push_back(entry);
            std::push_heap(scaled_.begin(), scaled_.end(), Later{});
            break;
        case Clock::Unscaled:
            unscaled_.push_back(entry);
            std::push_heap(unscaled_.begin(), unscaled_.end(), Later{});
            break;
        case Clock::NextFrame: nextFrame_.push_back(entry); break;
        }
    }
    incoming_.clear();

    // Gather everything due first (next-frame waits, then game time and real time, each in
    // due order), so that what runs now cannot slip in ahead of it.
    resumeNow_.clear();
    resumeNow_.swap(nextFrame_);
    auto takeDue = [this](std::vector<Entry>& heap, double now) {
        while (!heap.empty() && heap.front().due <= now + kDueTolerance) {
            std::pop_heap(heap.begin(), heap.end(), Later{});
            resumeNow_.push_back(heap.back());
            heap.pop_back();
        }
    };
    takeDue(scaled_, scaledNow_);
    takeDue(unscaled_, unscaledNow_);
    for (std::size_t i = 0; i < resumeNow_.size(); ++i) dispatch(resumeNow_[i]);
    resumeNow_.clear();
}

// --- the routine type ---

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
        throw;
    } catch (const std::exception& e) {
        log::error("a timed routine failed: {}", e.what());
    } catch (...) {
        log::error("a timed routine failed");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->scheduleWait(h.promise().id, seconds, realtime);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->scheduleNextFrame(h.promise().id);
}

}  // namespace platform
