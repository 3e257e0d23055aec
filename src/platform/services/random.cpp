#include "platform/services/random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

// Spreads a seed over the generator's state, so nearby seeds give unrelated sequences.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { reseed(seed); }

Random& Random::global() {
    static Random instance(systemSeed());
    return instance;
}

std::uint64_t Random::systemSeed() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (std::uint64_t(device()) << 32) ^ device() ^ now;
}

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& word : state_) word = splitMix(x);
}

std::uint64_t Random::next() {
    // xoshiro256**
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    // Draws that fall in the incomplete last block would favour small values; draw again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    return static_cast<int>(std::int64_t(min) + std::int64_t(draw % span));
}

float Random::value() {
    // The top 24 bits spread evenly from 0 to 1, both ends included.
    constexpr float kLastStep = float((1u << 24) - 1);
    return float(next() >> 40) / kLastStep;
}

float Random::range(float min, float max) {
    if (!(max > min)) return min;
    const float v = min + (max - min) * value();
    return v > max ? max : v;
}

}  // namespace platform
