#pragma once
// RunService<T>: the one slot of a run-wide service — the store, the audio device, the
// graphics device, the analytics client, the phone's Java bridge and rumble. Code reaches a
// service only through its type's current(); the program that starts a run installs each
// backend once, before its engine runs; a test puts its own in for one scope with
// ServiceOverride, which puts back what was there before, so no test resets a global by hand.
//
// When nothing is installed, the type's current() gives its headless backend if it has one
// (the simulated audio device, the analytics client the environment describes) and null if
// it has none (the store, the graphics device, the phone's bridges); a caller that gets null
// logs what the player loses and goes on.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

template <class T>
class RunService {
public:
    // The installed service, or null. Safe from any thread.
    static T* get() { return slot().current.load(); }
    // Installs a service the slot owns (null empties it); the one before is destroyed.
    static void install(std::unique_ptr<T> service) {
        Slot& s = slot();
        s.current.store(service.get());
        std::unique_ptr<T> before = std::exchange(s.owned, std::move(service));
        ++s.generation;
        before.reset();  // after the new one is in, so its destructor finds the slot sound
    }
    // Installs a service owned elsewhere, which outlives its time in the slot.
    static void lend(T* service) {
        install(nullptr);
        slot().current.store(service);
    }
    // Counts installs (from 1), so what holds a backend's resources notices a new backend.
    static std::uint64_t generation() { return slot().generation; }

private:
    template <class>
    friend class ServiceOverride;
    struct Slot {
        std::unique_ptr<T> owned;
        std::atomic<T*> current{nullptr};
        std::uint64_t generation = 1;
    };
    static Slot& slot() {
        static Slot s;
        return s;
    }
};

// Puts a service in its slot for as long as this object lives, then the one before back.
template <class T>
class ServiceOverride {
public:
    explicit ServiceOverride(std::unique_ptr<T> service) : ServiceOverride() { RunService<T>::install(std::move(service)); }
    explicit ServiceOverride(T& service) : ServiceOverride() { RunService<T>::lend(&service); }
    ~ServiceOverride() {
        auto& s = RunService<T>::slot();
        RunService<T>::install(std::move(previousOwned_));
        s.current.store(previous_);
    }
    ServiceOverride(const ServiceOverride&) = delete;
    ServiceOverride& operator=(const ServiceOverride&) = delete;

    T* get() const { return RunService<T>::get(); }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }

private:
    ServiceOverride() {
        auto& s = RunService<T>::slot();
        previous_ = s.current.load();
        previousOwned_ = std::move(s.owned);
    }
    T* previous_ = nullptr;
    std::unique_ptr<T> previousOwned_;
};

}  // namespace platform
