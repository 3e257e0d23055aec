#pragma once
// Random: a seeded source of random numbers for the game's random ranges. The same seed
// gives the same sequence on every platform (the generator and the mapping to ranges are
// our own, not the standard library's), so a headless run started with --seed repeats.
//
// The process-wide instance is for the main thread, like the rest of the game.

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // The instance the game draws from; seeded from the system at first use unless
    // reseeded (the headless runner reseeds it from --seed).
    static Random& global();

    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // A whole number from min up to but not including max; min when max <= min.
    int range(int min, int max);
    // A number from min to max, both included; min when max <= min.
    float range(float min, float max);
    // A number from 0 to 1, both included.
    float value();
    // The next raw 64 bits.
    std::uint64_t next();

    // A seed that differs from run to run.
    static std::uint64_t systemSeed();

private:
    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

}  // namespace platform
